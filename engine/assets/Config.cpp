/*
 * Fills a config's declared fields from the document's root object, through the reader resources
 * share.
 */
#include "engine/assets/Config.h"

#include "engine/assets/JsonDocument.h"
#include "engine/assets/Resources.h"

namespace gw {

bool Config::read(const JsonDocument& document, LoadErrors& errors) {
    return Resources::readFields(document, document.root(), *this, errors, "", true);
}

}  // namespace gw
