#pragma once

#include <string>

namespace gw {

// One fault of an asset file, located as precisely as the loader knows it.
struct LoadError {
    std::string file;        // asset path of the file: "scenes/menu.json"
    int line = 0;            // 1-based; 0 when no line is known
    std::string objectPath;  // "/Level/Truck"; "" for faults of the file as a whole
    std::string field;       // "Mover.speed", "tag", "prefab"; "" when no field is at fault
    std::string message;

    // "scenes/menu.json:12: /Level/Truck: Mover.speed: expected a number, got a string"
    std::string text() const;
};

}  // namespace gw
