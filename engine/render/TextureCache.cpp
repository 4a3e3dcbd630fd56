#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"

namespace gw {

GLuint uploadTexture(const Bitmap& image, bool repeat) {
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Bitmaps are stored top row first; texture coordinate v = 0 is the picture's bottom.
    Bitmap flipped(image.width, image.height);
    const size_t stride = static_cast<size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixel(0, image.height - 1 - y), stride, flipped.pixel(0, y));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // Surfaces take their texels from the one nearest mip level: a software rasteriser pays
    // for every texel it blends, and the second level's four would double that on the ground
    // and every textured model, for a change hardly to be seen on their noisy pictures. UI
    // sprites, drawn large and flat, keep the blend between levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    repeat ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

bool hasCutOutTexels(const Bitmap& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] < 128) return true;
    return false;
}

bool hasOpaqueMiddle(const Bitmap& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    // A texel further on each side, which the filtering blends in at the middle's edges.
    const auto from = [](int size) { return std::max(size / 4 - 1, 0); };
    const auto to = [](int size) { return std::min(size - size / 4 + 1, size); };
    for (int y = from(image.height); y < to(image.height); ++y)
        for (int x = from(image.width); x < to(image.width); ++x)
            if (image.pixel(x, y)[3] < 255) return false;
    return true;
}

TextureCache::~TextureCache() {
    clear();
}

void TextureCache::clear() {
    for (auto& [path, t] : textures_)
        if (t.id) glDeleteTextures(1, &t.id);
    textures_.clear();
}

TextureCache::Texture TextureCache::texture(const std::string& assetPath, const GameObject& user) {
    if (assetPath.empty()) return {};
    if (assetsGeneration_ != Assets::generation()) {
        clear();
        assetsGeneration_ = Assets::generation();
    }
    if (auto it = textures_.find(assetPath); it != textures_.end()) return it->second;
    Texture t;
    Bitmap image;
    std::string error = Assets::checkPath(assetPath);
    if (error.empty() && loadImage(Assets::file(assetPath), image, error))
        t = {uploadTexture(image, wrap_ == Wrap::Repeat), image.width, image.height,
             hasCutOutTexels(image), hasOpaqueMiddle(image)};
    else
        Log::warning("render: texture '" + assetPath + "' of " + user.path() + ": " + error +
                     "; drawn in its flat colour");
    textures_.emplace(assetPath, t);
    return t;
}

}  // namespace gw
