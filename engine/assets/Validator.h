#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/assets/LoadError.h"

namespace gw {

struct ValidationReport {
    int files = 0;
    std::vector<LoadError> faults;
};

// Checks every file of an assets folder: the scene list (config/scenes.json), every scene,
// prefab and resource (syntax, types, fields, values, references, prefabs), then the rules
// that components and resources declare in validate(), the configs the program registers
// (GW_CONFIG) that the folder has, then every picture and sound by
// decoding it (the checks the program links, MediaChecks.h). `assetsDir` "" means the current
// asset root. It builds files into engines of its own; run it when no game engine is running.
ValidationReport validateAssets(const std::string& assetsDir);

// `groundwork --validate [DIR]`: prints every fault and a summary line; 0 when there are no
// faults, 1 otherwise.
int runValidator(const std::string& assetsDir);
int runValidator(const std::string& assetsDir, std::ostream& out);

}  // namespace gw
