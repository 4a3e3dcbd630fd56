#pragma once

#include "engine/assets/LoadErrors.h"
#include "engine/assets/Resource.h"

namespace gw {

class JsonDocument;

// Base of a config: a resource read from a file of its own under config/ (the ad layer's
// settings, the build's addresses, the simulated network's behaviour). The file is the
// config's fields object itself, without the "type" and "fields" of a resource file; nested
// objects group fields under dotted names ({"ids": {"bannerAdmobID": "x"}} is the field
// "ids.bannerAdmobID"). A class declares itself with GW_RESOURCE_DECL(Class) in its body and
// GW_CONFIG(Class, "config/file.json") in its .cpp; its validate() rules run wherever the file
// is read (the game and --validate alike), with faults located at the field's value.
class Config : public Resource {
public:
    // Reads the file's root object into the config: the declared fields by default. A config
    // whose keys follow a scheme of their own reads them itself.
    virtual bool read(const JsonDocument& document, LoadErrors& errors);
};

}  // namespace gw
