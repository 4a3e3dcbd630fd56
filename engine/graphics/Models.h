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
    // What objects showing the model are built from: the whole model while anything in the
    // process draws models, else its node tree alone (ModelDetail::Tree), read in a fraction of
    // the time. A model already read whole is given whole.
    static std::shared_ptr<const ModelData> tree(std::string_view assetPath, std::string& error);
    // Whether anything in this process draws models: true until a run without a window says
    // it does not.
    static void setDrawn(bool drawn);
    static void clear();
    // For validate() rules: the model, or null after reporting why as a fault of `field`.
    static std::shared_ptr<const ModelData> check(ValidationContext& v, std::string_view field,
                                                  std::string_view assetPath);
};

}  // namespace gw
