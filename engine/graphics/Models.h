#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Model.h"

namespace gw {

class ValidationContext;

// Models by asset path ("models/machines/Digger.glb"), each file read once and shared by every
// object that shows it; a file that cannot be read is tried once and its reason kept. Dropped
// when the assets root changes.
class Models {
public:
    // Null, with the reason, when the file is missing or faulty.
    static std::shared_ptr<const ModelData> get(std::string_view assetPath, std::string& error);
    static void clear();
    // For validate() rules: the model, or null after reporting why as a fault of `field`.
    static std::shared_ptr<const ModelData> check(ValidationContext& v, std::string_view field,
                                                  std::string_view assetPath);
};

}  // namespace gw
