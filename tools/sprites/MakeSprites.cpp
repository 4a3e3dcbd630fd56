// Draws the game's UI sprites (assets/sprites/**.png, committed) from shapes described here, so
// every picture the UI shows is ours and can be changed and made again:
//   gw_make_sprites DIR   (the game's sprites live in assets/sprites)
// Shapes are signed distance functions in pixels, so edges come out anti-aliased at any size.
// Frames are drawn large (256 pixels) for nine-slice drawing: a sliced sprite's outer quarter
// on each side is its border (see Image), which stays unstretched however large the panel is.
// Icons are white on transparent and take their colour from the Image that shows them. The
// splash picture is a render of the game's own (tools/splash/make_splash.sh).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/ImageFile.h"

namespace {

using gw::Vec2;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFrame = 256;  // frames: 64-pixel borders, the outer quarter on each side
constexpr float kF = static_cast<float>(kFrame);

struct Rgba {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

Rgba hex(unsigned rgb, float a = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.f, static_cast<float>(rgb & 0xff) / 255.f,
            a};
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Distance from a point to a shape's edge: negative inside.
using Shape = std::function<float(Vec2)>;
// The colour of a shape at a point (gradients); most shapes are one colour.
using Shade = std::function<Rgba(Vec2)>;

Shade flat(Rgba c) {
    return [c](Vec2) { return c; };
}
// Top to bottom between two rows.
Shade vertical(Rgba top, Rgba bottom, float y0, float y1) {
    return [=](Vec2 p) { return mix(top, bottom, (p.y - y0) / (y1 - y0)); };
}
// A frame's face: lighter along its top border, darker along its bottom one and the same all
// through the middle, which a sliced image stretches.
Shade framed(Rgba top, Rgba middle, Rgba bottom, float y0, float y1) {
    return [=](Vec2 p) {
        const float border = 0.25f * kF;
        if (p.y < border) return mix(top, middle, (p.y - y0) / (border - y0));
        if (p.y > kF - border)
            return mix(middle, bottom, (p.y - (kF - border)) / (y1 - (kF - border)));
        return middle;
    };
}

Shape box(Vec2 centre, Vec2 half, float radius) {
    return [=](Vec2 p) {
        const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
        return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
    };
}
// A rounded rectangle from its left, top, right and bottom edges (y down, as pictures are).
Shape box(float left, float top, float right, float bottom, float radius) {
    return box({(left + right) / 2.f, (top + bottom) / 2.f},
               {(right - left) / 2.f, (bottom - top) / 2.f}, radius);
}
Shape circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}
Shape ring(Vec2 centre, float radius, float width) {
    return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width / 2.f; };
}
// A polygon, its corners rounded by `radius` (the outline grows by it).
Shape polygon(std::vector<Vec2> v, float radius = 0.f) {
    return [v, radius](Vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec2 e = v[j] - v[i], w = p - v[i];
            const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d) - radius;
    };
}
Shape meet(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

// Straight (not premultiplied) RGBA, top row first.
class Picture {
public:
    Picture(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Paints the shape over what is there, its edge one pixel soft.
    void paint(const Shape& shape, const Shade& shade) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float coverage = std::clamp(0.5f - shape(p), 0.f, 1.f);
                if (coverage > 0.f) over(at(x, y), shade(p), coverage);
            }
    }
    // Paints a soft blob: full at the centre, gone at `radius`.
    void blob(Vec2 centre, float radius, Rgba c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float t = glm::length(p - centre) / radius;
                if (t < 1.f) over(at(x, y), c, (1.f - t * t) * (1.f - t * t));
            }
    }

    // Writes the picture. Transparent pixels take the colour of the nearest painted one, so
    // filtering and mipmaps blend an edge with its own colour instead of black.
    void save(const std::filesystem::path& file) {
        bleed();
        gw::Bitmap image(w_, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Rgba& c = at(x, y);
                uint8_t* out = image.pixel(x, y);
                for (int i = 0; i < 4; ++i) {
                    const float v = i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a;
                    out[i] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
                }
            }
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        if (!gw::savePng(file, image, error)) {
            std::fprintf(stderr, "gw_make_sprites: %s\n", error.c_str());
            std::exit(1);
        }
        std::printf("%s: %dx%d\n", file.string().c_str(), w_, h_);
    }

private:
    Rgba& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }

    static void over(Rgba& dst, const Rgba& src, float coverage) {
        const float a = src.a * coverage;
        const float out = a + dst.a * (1.f - a);
        if (out <= 0.f) return;
        auto channel = [&](float s, float d) { return (s * a + d * dst.a * (1.f - a)) / out; };
        dst = {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b), out};
    }

    void bleed() {
        std::vector<bool> known(px_.size());
        for (size_t i = 0; i < px_.size(); ++i) known[i] = px_[i].a > 0.f;
        for (bool grew = true; grew;) {
            grew = false;
            std::vector<bool> next = known;
            for (int y = 0; y < h_; ++y)
                for (int x = 0; x < w_; ++x) {
                    const size_t i = static_cast<size_t>(y) * w_ + x;
                    if (known[i]) continue;
                    float r = 0, g = 0, b = 0, n = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                            const size_t j = static_cast<size_t>(ny) * w_ + nx;
                            if (!known[j]) continue;
                            r += px_[j].r, g += px_[j].g, b += px_[j].b, n += 1;
                        }
                    if (n == 0) continue;
                    px_[i] = {r / n, g / n, b / n, 0.f};
                    next[i] = grew = true;
                }
            known.swap(next);
        }
    }

    int w_, h_;
    std::vector<Rgba> px_;
};

// ---------------------------------------------------------------- frames (sliced)

// A window: a gold rim around a dark, opaque face, so nothing behind it shows through.
void panel(const std::filesystem::path& file) {
    Picture p(kFrame, kFrame);
    p.paint(box(2, 2, kF - 2, kF - 2, 52), vertical(hex(0xffd23f), hex(0xe9a10a), 0, kF));
    p.paint(box(14, 14, kF - 14, kF - 14, 40), flat(hex(0x8a5a05)));
    p.paint(box(17, 17, kF - 17, kF - 17, 37), flat(hex(0x172231)));
    // A faint inner line gives the face some depth.
    p.paint(meet(box(26, 26, kF - 26, kF - 26, 28),
                 [](Vec2 q) { return -box(28, 28, kF - 28, kF - 28, 26)(q); }),
            flat(hex(0xffffff, 0.07f)));
    p.save(file);
}

// A push button: a yellow face raised on a darker base, the base showing below it.
void button(const std::filesystem::path& file, unsigned top, unsigned middle, unsigned bottom,
            unsigned base, unsigned rim) {
    Picture p(kFrame, kFrame);
    p.paint(box(3, 6, kF - 3, kF - 3, 50), flat(hex(base)));
    p.paint(box(3, 3, kF - 3, kF - 17, 50), flat(hex(rim)));
    p.paint(box(9, 9, kF - 9, kF - 23, 44), framed(hex(top), hex(middle), hex(bottom), 9, kF - 23));
    // The light catches the upper edge.
    p.paint(
        meet(box(16, 13, kF - 16, 40, 36), [](Vec2 q) { return -box(16, 19, kF - 16, 60, 36)(q); }),
        flat(hex(0xffffff, 0.35f)));
    p.save(file);
}

// White rounded rectangles for bars, badges and tracks, coloured by their Image.
void rounded(const std::filesystem::path& file) {
    Picture p(128, 128);
    p.paint(box(1, 1, 127, 127, 30), flat(hex(0xffffff)));
    p.save(file);
}

// A slider's knob: a shaded disc with a rim, white so that its Image colours it.
void knob(const std::filesystem::path& file) {
    Picture p(128, 128);
    const Vec2 c(64, 64);
    p.paint(circle(c, 62), flat(hex(0x6b6b6b)));
    p.paint(circle(c, 54), vertical(hex(0xffffff), hex(0xd0d0d0), 10, 118));
    p.paint(ring(c, 30, 4), flat(hex(0x000000, 0.12f)));
    p.save(file);
}

// ---------------------------------------------------------------- menu pictures

// A level button: a tile with a light rim; `face` tells the mode and whether it was played.
void tile(const std::filesystem::path& file, unsigned face, unsigned rim, bool tick) {
    Picture p(kFrame, kFrame);
    p.paint(box(4, 8, kF - 4, kF - 4, 44), flat(hex(0x000000, 0.35f)));
    p.paint(box(4, 4, kF - 4, kF - 10, 44), flat(hex(rim)));
    p.paint(box(14, 14, kF - 14, kF - 20, 34),
            framed(mix(hex(face), hex(0xffffff), 0.15f), hex(face), mix(hex(face), hex(0), 0.25f),
                   14, kF - 20));
    if (tick) {  // a check mark in the corner: this level is done
        const Vec2 o(kF - 62, 58);
        p.paint(circle(o, 30), flat(hex(0x2fb350)));
        const Shape stroke = [o](Vec2 q) {
            auto seg = [](Vec2 x, Vec2 a, Vec2 b) {
                const Vec2 ab = b - a;
                const float t = std::clamp(glm::dot(x - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
                return glm::length(x - a - ab * t);
            };
            return std::min(seg(q, o + Vec2(-14, 1), o + Vec2(-4, 11)),
                            seg(q, o + Vec2(-4, 11), o + Vec2(15, -10))) -
                   5.f;
        };
        p.paint(stroke, flat(hex(0xffffff)));
    }
    p.save(file);
}

std::vector<Vec2> starCorners(Vec2 c, float outer, float inner) {
    std::vector<Vec2> v;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2.f + static_cast<float>(i) * kPi / 5.f;
        const float r = i % 2 ? inner : outer;
        v.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    return v;
}

void star(const std::filesystem::path& file, unsigned fillTop, unsigned fillBottom, unsigned rim) {
    Picture p(128, 128);
    const Vec2 c(64, 68);
    p.paint(polygon(starCorners(c, 52, 22), 6), flat(hex(rim)));
    p.paint(polygon(starCorners(c, 44, 18), 3), vertical(hex(fillTop), hex(fillBottom), 20, 110));
    p.save(file);
}

void coin(const std::filesystem::path& file) {
    Picture p(128, 128);
    const Vec2 c(64, 64);
    p.paint(circle(c, 60), flat(hex(0xb77800)));
    p.paint(circle(c, 52), vertical(hex(0xffe066), hex(0xf2a900), 12, 116));
    p.paint(ring(c, 38, 5), flat(hex(0xb77800, 0.8f)));
    p.paint(polygon(starCorners(c, 22, 10), 2), flat(hex(0xfff3b0)));
    p.save(file);
}

// A puff of exhaust smoke in five stages, growing and thinning as it rises.
void smoke(const std::filesystem::path& file, int frame) {
    Picture p(128, 128);
    const float t = static_cast<float>(frame) / 4.f;
    const float alpha = 0.85f - 0.45f * t;
    const Vec2 puffs[4] = {{64, 76}, {48, 64}, {78, 56}, {62, 44}};
    for (int i = 0; i < 4; ++i) {
        const float grow = 1.f + 0.35f * t + 0.08f * static_cast<float>(i);
        const Vec2 at = puffs[i] + Vec2(std::sin(static_cast<float>(frame + i)) * 4.f, -10.f * t);
        Rgba c = mix(hex(0xf2f2f2), hex(0x9aa3ad), 0.2f * static_cast<float>(i));
        c.a = alpha;
        p.blob(at, 26.f * grow, c);
    }
    p.save(file);
}

// ---------------------------------------------------------------- boot

// The loading spinner: a ring whose arc fades towards its tail.
void spinner(const std::filesystem::path& file) {
    Picture p(128, 128);
    const Vec2 c(64, 64);
    p.paint(ring(c, 48, 12), flat(hex(0xffffff, 0.15f)));
    p.paint(ring(c, 48, 12), [c](Vec2 q) {
        float a = std::atan2(q.y - c.y, q.x - c.x) / (2.f * kPi);
        if (a < 0) a += 1.f;
        return hex(0xffc21a, a * a);
    });
    p.save(file);
}

// ---------------------------------------------------------------- icons on the drive buttons

Picture icon() {
    return Picture(128, 128);
}
const Shade kWhite = flat(hex(0xffffff));

void arrow(const std::filesystem::path& file, float angle) {
    Picture p = icon();
    // An arrow pointing right, turned by `angle` about the centre.
    const std::vector<Vec2> right = {{20, 50},  {62, 50}, {62, 26}, {108, 64},
                                     {62, 102}, {62, 78}, {20, 78}};
    std::vector<Vec2> v;
    const float c = std::cos(angle), s = std::sin(angle);
    for (Vec2 q : right) {
        const Vec2 d = q - Vec2(64, 64);
        v.emplace_back(64 + d.x * c - d.y * s, 64 + d.x * s + d.y * c);
    }
    p.paint(polygon(v, 5), kWhite);
    p.save(file);
}

// The brake: the dashboard sign, a disc between two arcs.
void brakeIcon(const std::filesystem::path& file) {
    Picture p = icon();
    const Vec2 c(64, 64);
    p.paint(ring(c, 30, 11), kWhite);
    p.paint(circle(c, 12), kWhite);
    // The parts of an outer ring left and right of the disc.
    p.paint(meet(ring(c, 52, 10), [c](Vec2 q) { return 40.f - std::abs(q.x - c.x); }), kWhite);
    p.save(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gw_make_sprites DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    panel(dir / "ui/panel.png");
    button(dir / "ui/button.png", 0xffd54a, 0xffbe1e, 0xf29f00, 0x7a4300, 0xb86800);
    rounded(dir / "ui/rounded.png");
    knob(dir / "ui/knob.png");
    arrow(dir / "ui/icon_left.png", kPi);
    arrow(dir / "ui/icon_right.png", 0.f);
    arrow(dir / "ui/icon_go.png", -kPi / 2.f);
    arrow(dir / "ui/icon_reverse.png", kPi / 2.f);
    brakeIcon(dir / "ui/icon_brake.png");

    tile(dir / "menu/levelbutton.png", 0x4f6a8a, 0xc9d6e4, false);
    tile(dir / "menu/levelbutton_played.png", 0x4f6a8a, 0xffd23f, true);
    tile(dir / "menu/racebutton.png", 0xa2443c, 0xf0c8c0, false);
    tile(dir / "menu/racebutton_played.png", 0xa2443c, 0xffd23f, true);
    tile(dir / "menu/puzzlebutton.png", 0x6c4f9a, 0xdacdf0, false);
    star(dir / "menu/star_gold.png", 0xffe066, 0xf2a900, 0x9a5f00);
    star(dir / "menu/star_black.png", 0x3a4150, 0x262b35, 0x8a93a3);
    coin(dir / "menu/coin.png");
    for (int i = 0; i < 5; ++i) smoke(dir / ("menu/smoke_" + std::to_string(i) + ".png"), i);

    spinner(dir / "boot/spinner.png");
    return 0;
}
