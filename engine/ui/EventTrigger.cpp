#include "engine/ui/EventTrigger.h"

namespace gw {

GW_COMPONENT(EventTrigger);

}  // namespace gw
