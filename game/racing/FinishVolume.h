#pragma once

namespace gw {

class Collider;
class Component;
class racinggamemanager;

namespace finishvolume {

// True, once only, for the first entry of a car with this tag: `once` goes false with it.
bool firstEntry(bool& once, const Collider& other, const char* tag);
// The live race manager; null with an error line naming the volume when there is none.
racinggamemanager* manager(const Component& volume);

}  // namespace finishvolume
}  // namespace gw
