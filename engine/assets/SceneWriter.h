#pragma once

#include <string>
#include <vector>

namespace gw {

class GameObject;

// Writes objects in the scene file format that JsonSceneSource reads, every declared field of
// every component included. References inside the written trees become paths (or ids, for a
// component that is not the first of its kind on its object); references to anything else
// are written as null.
class SceneWriter {
public:
    static std::string write(const std::vector<GameObject*>& roots);
};

}  // namespace gw
