/*
 * Sets strings with SDL_ttf and keeps each result as a GL texture, under a key made of everything
 * that shapes the picture. Both get() overloads lead to find(), which answers from images_ or, on
 * a miss, takes a font from font() and lets render() draw, outline, measure and upload the text.
 * find() stamps an entry with the frame counter at each use; endFrame() advances that counter and
 * deletes what has grown old, so it should run once per frame. Returned pointers lead into images_
 * and hold until their entry is erased there. The GL context must be current for uploads,
 * endFrame() and destruction.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"

namespace gw {

namespace {
// A picture not asked for in this many frames (two seconds at 60 frames a second) is dropped.
constexpr uint64_t kKeepFrames = 120;
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 256;

int wrappedAlign(TextStyle::Align a) {
    switch (a) {
        case TextStyle::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextStyle::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextStyle::Align::Left:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// The smallest box holding every pixel with some ink (alpha) in an RGBA32 surface.
void findInk(const SDL_Surface& rgba, TextImage& image) {
    // The box starts inside out, so the first inked pixel sets all four sides, and `right` stays
    // at -1 when there is none.
    int left = rgba.w, right = -1, top = rgba.h, bottom = -1;
    for (int y = 0; y < rgba.h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad them past w * 4.
        const auto* row =
            static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x)
            if (row[x * 4 + 3] > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    // Without ink the box keeps the zeros it came with.
    if (right < 0) return;
    image.inkLeft = left, image.inkTop = top;
    // Both ends are inclusive: ink in columns 3 to 7 is 5 wide.
    image.inkWidth = right - left + 1, image.inkHeight = bottom - top + 1;
}

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

// The white letters of `rgba` with their outline, as the UI would blend the eight moved copies
// and then the letters over a picture one after the other ("over" in straight alpha), blended
// here onto nothing: the picture is larger by the reach on each side, rows of `width` pixels.
std::vector<uint8_t> outlined(const SDL_Surface& rgba, const TextOutline& o, int& width,
                              int& height) {
    const int rx = o.reachX, ry = o.reachY;
    width = rgba.w + 2 * rx, height = rgba.h + 2 * ry;
    // Alpha of the letters at a point, 0 outside the surface, so the moved copies can be sampled
    // past its edges.
    const auto letters = [&rgba](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= rgba.w || y >= rgba.h) return 0.f;
        const auto* row =
            static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        return static_cast<float>(row[x * 4 + 3]) / 255.f;
    };
    std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Colour is summed premultiplied, which keeps each "over" step a plain mix. Two full
            // copies at shade alpha 0.5 give 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
            Vec3 premultiplied{0.f};
            float alpha = 0.f;
            const auto over = [&](const Color& c, float a) {
                premultiplied = Vec3(c.r, c.g, c.b) * a + premultiplied * (1.f - a);
                alpha = a + alpha * (1.f - a);
            };
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        over(o.shade, o.shade.a * letters(x - rx - dx * rx, y - ry - dy * ry));
            // The letters go last: where their alpha is 1 they replace the shade beneath entirely.
            over(o.text, letters(x - rx, y - ry));
            // Untouched pixels stay the zeros `out` was filled with, and the division below never
            // meets a zero alpha.
            if (alpha <= 0.f) continue;
            uint8_t* p = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                               static_cast<size_t>(x)) *
                              4];
            // Back to straight alpha, because UiPainter's blending multiplies the colour by alpha
            // itself.
            const Vec3 straight = premultiplied / alpha;
            p[0] = toByte(straight.r), p[1] = toByte(straight.g), p[2] = toByte(straight.b);
            p[3] = toByte(alpha);
        }
    return out;
}

// Colours enter as bytes, so differences too small for an 8-bit channel share one picture. The
// text colour's alpha is left out because outlined() ignores it; a fading text therefore keeps its
// texture.
std::string outlineKey(const TextOutline& o) {
    std::string key;
    for (float v : {o.text.r, o.text.g, o.text.b, o.shade.r, o.shade.g, o.shade.b, o.shade.a})
        key += std::to_string(toByte(v)) + ',';
    return key + std::to_string(o.reachX) + ',' + std::to_string(o.reachY);
}

// True for an empty string too, as all_of is on an empty range.
bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}
}  // namespace

void TextCache::FontCloser::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

const char* TextCache::defaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

TextCache::TextCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_)
        Log::error(std::string("render: no text, SDL_ttf did not start: ") + TTF_GetError());
}

// Fonts must be closed before TTF_Quit, so the map is emptied here and not left to member
// destruction, which comes after this body.
TextCache::~TextCache() {
    for (auto& [key, entry] : images_) glDeleteTextures(1, &entry.image.texture);
    images_.clear();
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* TextCache::font(const std::string& file, int pixelSize) {
    const std::string key = file + "@" + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    // Failure is noted by file, not by size: one failed opening rules out every size of that file
    // that is not open yet.
    if (failedFonts_.contains(file)) return nullptr;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        failedFonts_[file] = true;
        Log::error("render: font " + file + " cannot be opened (" + TTF_GetError() +
                   "); its texts are not drawn");
        return nullptr;
    }
    // The map owns the font; callers borrow the raw pointer, which stays good because only the
    // destructor removes fonts.
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(f));
    return f;
}

TextImage TextCache::render(const std::string& text, const TextStyle& style, TTF_Font* f,
                            const TextOutline* outline) {
    // Alignment is a setting of the font object, which texts of different styles share, so it is
    // set before each rendering.
    TTF_SetFontWrappedAlign(f, wrappedAlign(style.align));
    SDL_Surface* set =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(style.wrapWidth, 0)));
    if (!set) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(set);
    if (!rgba) return {};
    TextImage image{0, rgba->w, rgba->h};
    findInk(*rgba, image);
    std::vector<uint8_t> composed;
    // outlined() overwrites width and height with the enlarged size. The ink box moves by the pad
    // but keeps its size, so it still frames the letters without their rim.
    if (outline) {
        composed = outlined(*rgba, *outline, image.width, image.height);
        image.padX = outline->reachX, image.padY = outline->reachY;
        image.inkLeft += image.padX, image.inkTop += image.padY;
    }
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL counts the row length in pixels, hence pitch / 4; composed rows have no padding, and 0
    // means just that.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, outline ? 0 : rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, outline ? composed.data() : rgba->pixels);
    // Unpack settings are global to the context; a row length left set would skew later uploads,
    // such as uploadTexture's, which does not set it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // No mipmaps are made, and GL's default minifying filter would need them for a complete
    // texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return image;
}

const TextImage* TextCache::get(const std::string& text, const TextStyle& style) {
    return find(text, style, nullptr);
}

const TextImage* TextCache::get(const std::string& text, const TextStyle& style,
                                const TextOutline& outline) {
    return find(text, style, &outline);
}

const TextImage* TextCache::find(const std::string& text, const TextStyle& style,
                                 const TextOutline* outline) {
    if (!ready_ || blank(text)) return nullptr;
    // The arms differ in type, so this makes a temporary string, which the reference keeps alive
    // to the end of the function.
    const std::string& file = style.fontFile.empty() ? defaultFontFile() : style.fontFile;
    // Clamped before the key is built, so sizes 300 and 256 share one picture.
    const int pixels = std::clamp(style.pixelSize, kMinPixels, kMaxPixels);
    // The text comes last, so a separator character inside it cannot be taken for the end of an
    // earlier field.
    const std::string key = file + '\x1f' + std::to_string(pixels) + '\x1f' +
                            std::to_string(style.wrapWidth) + '\x1f' +
                            std::to_string(static_cast<int>(style.align)) + '\x1f' +
                            (outline ? outlineKey(*outline) : std::string()) + '\x1f' + text;
    if (auto it = images_.find(key); it != images_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    TTF_Font* f = font(file, pixels);
    if (!f) return nullptr;
    const TextImage image = render(text, style, f, outline);
    // A failed rendering is not stored, so the next request tries again.
    if (!image.texture) return nullptr;
    // An unordered_map does not move its elements when it grows, so pointers handed out earlier
    // survive this insertion.
    return &(images_[key] = Entry{image, frame_}).image;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(images_, [this](auto& kv) {
        // An entry last used in frame 10 is kept while frame_ is at most 130 and goes when it
        // reaches 131. Its texture is deleted here because TextImage holds a bare id.
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
        glDeleteTextures(1, &kv.second.image.texture);
        return true;
    });
}

}  // namespace gw
