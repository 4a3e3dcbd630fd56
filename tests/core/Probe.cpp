/*
 * Registers Probe in one source file, since several tests include its header.
 */
#include "Probe.h"

namespace gw::test {
GW_COMPONENT(Probe);
}
