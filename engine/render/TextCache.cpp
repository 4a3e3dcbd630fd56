#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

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
    int left = rgba.w, right = -1, top = rgba.h, bottom = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x)
            if (row[x * 4 + 3] > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return;
    image.inkLeft = left, image.inkTop = top;
    image.inkWidth = right - left + 1, image.inkHeight = bottom - top + 1;
}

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

TextCache::~TextCache() {
    for (auto& [key, entry] : images_) glDeleteTextures(1, &entry.image.texture);
    images_.clear();
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* TextCache::font(const std::string& file, int pixelSize) {
    const std::string key = file + "@" + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    if (failedFonts_.contains(file)) return nullptr;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        failedFonts_[file] = true;
        Log::error("render: font " + file + " cannot be opened (" + TTF_GetError() +
                   "); its texts are not drawn");
        return nullptr;
    }
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(f));
    return f;
}

TextImage TextCache::render(const std::string& text, const TextStyle& style, TTF_Font* f) {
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
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return image;
}

const TextImage* TextCache::get(const std::string& text, const TextStyle& style) {
    if (!ready_ || blank(text)) return nullptr;
    const std::string& file = style.fontFile.empty() ? defaultFontFile() : style.fontFile;
    const int pixels = std::clamp(style.pixelSize, kMinPixels, kMaxPixels);
    const std::string key = file + '\x1f' + std::to_string(pixels) + '\x1f' +
                            std::to_string(style.wrapWidth) + '\x1f' +
                            std::to_string(static_cast<int>(style.align)) + '\x1f' + text;
    if (auto it = images_.find(key); it != images_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.image;
    }
    TTF_Font* f = font(file, pixels);
    if (!f) return nullptr;
    const TextImage image = render(text, style, f);
    if (!image.texture) return nullptr;
    return &(images_[key] = Entry{image, frame_}).image;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(images_, [this](auto& kv) {
        if (kv.second.lastUsed + kKeepFrames >= frame_) return false;
        glDeleteTextures(1, &kv.second.image.texture);
        return true;
    });
}

}  // namespace gw
