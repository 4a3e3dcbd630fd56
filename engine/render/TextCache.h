#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

typedef struct _TTF_Font TTF_Font;

namespace gw {

// How a text is set.
struct TextStyle {
    std::string fontFile;  // a TrueType file; "" = the default font
    int pixelSize = 14;
    int wrapWidth = 0;  // pixels a line may take before it breaks; 0: only at line breaks
    enum class Align { Left, Center, Right } align = Align::Left;  // lines inside the block
};

// An outline set into a text's picture: under the letters, eight copies of them moved by the
// reach (pixels, along x and y) in the shade. The letters take the text colour there, so that
// one quad draws both (a software rasteriser pays for each pixel of each quad).
struct TextOutline {
    Color text{1.f, 1.f, 1.f, 1.f};  // the letters' colour (its alpha is left to the tint)
    Color shade{0.f, 0.f, 0.f, 0.5f};
    int reachX = 1, reachY = 1;
};

// A text set in white (or with an outline, in its colours) on a transparent texture, top row
// first (v = 0 is the top edge). The ink box is where the letters are inside it (a wrapped
// text's picture is as wide as its wrap width, its letters aligned inside). An outlined
// picture reaches `padX` and `padY` pixels further on each side than the plain one would.
struct TextImage {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    int inkLeft = 0, inkTop = 0, inkWidth = 0, inkHeight = 0;
    int padX = 0, padY = 0;
};

// Texts set with SDL_ttf, each string kept as one texture while frames keep asking for it:
// UI labels stay the same for many frames, and a changing one (a countdown) costs one small
// upload when it changes. Fonts are opened once per file and size.
class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The picture of `text`, or null when there is nothing to draw (an empty text) or the font
    // cannot be opened (said once per file).
    const TextImage* get(const std::string& text, const TextStyle& style);
    // The same with an outline set into the picture.
    const TextImage* get(const std::string& text, const TextStyle& style,
                         const TextOutline& outline);
    // Ends a frame: pictures no frame asked for in the last few seconds are let go.
    void endFrame();
    size_t size() const { return images_.size(); }

    // DejaVu Sans Bold from the Debian font package the set-up installs.
    static const char* defaultFontFile();

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(const std::string& file, int pixelSize);
    const TextImage* find(const std::string& text, const TextStyle& style,
                          const TextOutline* outline);
    TextImage render(const std::string& text, const TextStyle& style, TTF_Font* font,
                     const TextOutline* outline);

    bool ready_ = false;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::unordered_map<std::string, bool> failedFonts_;
    std::unordered_map<std::string, Entry> images_;
};

}  // namespace gw
