// tinygltf's implementation, once for the whole program. Pictures inside models go through our
// own decoder (ModelFile.cpp), but the library still names stb_image's functions, which
// libstb provides.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
