#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/Gl.h"

namespace gw {

class GameObject;
struct Bitmap;

// Uploads a picture as a mipmapped texture that repeats (or is clamped at its edges).
GLuint uploadTexture(const Bitmap& image, bool repeat);
// Whether a surface with this picture must discard texels (any is under half opacity): one
// that need not can be drawn by a program whose hidden fragments fail the depth test unshaded.
bool hasCutOutTexels(const Bitmap& image);
// Whether every texel of the picture's middle half (a quarter in from each side, the middle
// cell a sliced image stretches) is fully opaque: what is painted with it hides what lies behind.
bool hasOpaqueMiddle(const Bitmap& image);

// GPU textures made from PNG assets, loaded on first use and kept. A file that cannot be read
// is reported once and drawn as flat colour. Surfaces repeat their textures; UI sprites are
// clamped at their edges instead, so a stretched sprite's border does not bleed in from the
// opposite side.
class TextureCache {
public:
    enum class Wrap { Repeat, ClampToEdge };
    explicit TextureCache(Wrap wrap = Wrap::Repeat) : wrap_(wrap) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Texture {
        GLuint id = 0;
        int width = 0, height = 0;
        bool cutsOut = false;       // see hasCutOutTexels
        bool opaqueMiddle = false;  // see hasOpaqueMiddle
    };
    // The texture for an asset path, or 0 when there is none. `user` is named in the message
    // when the file is bad.
    GLuint get(const std::string& assetPath, const GameObject& user) {
        return texture(assetPath, user).id;
    }
    // The same with the picture's size in pixels.
    Texture texture(const std::string& assetPath, const GameObject& user);
    void clear();

private:
    std::unordered_map<std::string, Texture> textures_;
    uint64_t assetsGeneration_ = 0;
    Wrap wrap_;
};

}  // namespace gw
