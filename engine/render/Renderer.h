#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuModel.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/TextureCache.h"

namespace gw {

class Engine;
class LitPrograms;
class ShaderProgram;
class ShadowMap;
class Terrain;

// What the last frame drew.
struct RenderStats {
    int drawCalls = 0;
    int shadowCasters = 0;
    size_t triangles = 0;
    int culled = 0;  // left out of the view (each view counts its own)
    // Shadow maps drawn: none when the sun's view and every caster stayed as they were.
    int shadowMapsDrawn = 0;
    // Casters drawn into them: only the moving ones while the still ones' map can be kept.
    int shadowCastersDrawn = 0;
};

// Draws a scene with OpenGL 3.3 core: the mesh renderers and terrain patches of every active
// object, lit by the first active Light with its shadow map, under the first active
// RenderSettings' sky and fog, then the sprites unlit over them in 2D draw order, through each
// enabled camera in rising depth. Needs the window's context current for its whole life.
class Renderer {
public:
    // Null with the reason in `error` (a shader that does not build, no shadow framebuffer).
    static std::unique_ptr<Renderer> create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame into the window's framebuffer, `width` x `height` pixels, through every
    // enabled camera (cleared to `noCameraColor` when there is none).
    void render(Engine& engine, int width, int height);
    Color noCameraColor{0.05f, 0.05f, 0.05f, 1.f};
    // The 3D views' resolution as a fraction of the window's (each side), from kMinRenderScale
    // to 1: under 1 they are drawn offscreen and stretched over the window, where the UI is
    // then painted at full size. Fewer pixels to shade for a softer picture.
    float renderScale = 1.f;
    static constexpr float kMinRenderScale = 0.25f;
    // The sun's shadows: none, or its shadow map at kLowShadowMapSize or kShadowMapSize texels
    // a side. Fewer texels for blurrier edges and less to draw.
    enum class Shadows { Off, Low, High };
    void setShadows(Shadows quality);
    Shadows shadows() const { return shadows_; }
    static constexpr int kShadowMapSize = 1280;
    static constexpr int kLowShadowMapSize = 640;
    // The sun's square reaches this share of the shadow distance's half beyond the part of the
    // view it must cover, so that it need not follow every move of the camera (the map's sizes
    // above grow with it, for the same texels).
    static constexpr float kShadowMargin = 0.25f;
    // Window-pixel quads (lower-left, upper-left, upper-right, lower-right corners, y up) that
    // opaque UI will be painted over in the next frame: its views leave them unshaded (their
    // depth is set to the nearest first), and render() then forgets them.
    using Quad = std::array<Vec2, 4>;
    void coverNextFrame(std::vector<Quad> quads) { covered_ = std::move(quads); }
    // The pixels of the framebuffer as last drawn, top row first (call before the swap).
    Bitmap capture() const;
    const RenderStats& stats() const { return stats_; }

private:
    struct DrawItem {
        const GpuMesh* mesh = nullptr;
        Mat4 model{1.f};
        Color color;
        unsigned texture = 0;
        Vec2 uvScale{1.f};
        float roughness = 1.f;
        float metallic = 0.f;
        Vec3 emissive{0.f};
        bool castShadows = true;
        bool receiveShadows = true;
        bool cutOut = false;    // its texture has transparent texels to discard
        bool inSunBox = false;  // it may reach into the shadow map's box (else nothing shades it)
        float distance = 0.f;   // from the eye: blended ones are drawn back to front
        Vec3 centre{0.f};       // a world-space sphere around the mesh, for culling
        float radius = 0.f;
        float farthest = 0.f;  // the far side of that sphere from the eye: opaque ones by it
    };
    struct Lighting {
        Vec3 toLight{0.f, 1.f, 0.f};
        Vec3 color{1.f};
        Vec3 ambient{0.4f};
        bool shadows = false;
        float shadowStrength = 0.f;
        Mat4 viewProjection{1.f};
        float texel = 0.f;  // the shadow map's texel, in metres
    };
    // A shadow caster as the shadow map was last drawn with it.
    struct CasterPose {
        uint64_t mesh = 0;
        Mat4 model{1.f};
    };
    // What every program drawing one view shares.
    struct ViewState {
        Mat4 viewProjection{1.f};
        Vec3 eye{0.f};
        Vec3 forward{0.f, 0.f, 1.f};
        Lighting light;
        bool fog = false;
        Color fogColor;
        float fogStart = 0.f, fogEnd = 0.f;
    };
    // A mesh made from data that may change (a terrain's heights, a sprite's outline), made
    // again when its hash changes and let go when a frame does not draw it.
    struct CachedMesh {
        size_t hash = 0;
        uint64_t lastFrame = 0;
        std::unique_ptr<GpuMesh> mesh;
    };
    struct SpriteItem {
        const GpuMesh* mesh = nullptr;
        Mat4 model{1.f};
        Color color;
        unsigned texture = 0;
        SpriteOrder order;
    };
    Renderer() = default;

    void gather(Engine& engine, const Vec3& eye);
    void addMeshRenderer(const MeshRenderer& renderer);
    void addModelNode(const MeshRenderer& renderer);
    const GpuModel* gpuModel(const std::string& assetPath, const GameObject& user);
    void addTerrain(const Terrain& terrain);
    void addParticles(const ParticleSystem& system, const Vec3& eye);
    void addSprite(const SpriteRenderer& sprite);
    // The cached mesh of `source`, made anew by `make` when its hash has changed.
    template <class Source, class Make>
    const GpuMesh* cachedMesh(std::unordered_map<const Source*, CachedMesh>& cache,
                              const Source& source, size_t hash, Make make);
    const GpuMesh& primitiveMesh(Primitive primitive, const Vec3& size);
    Lighting lighting(Engine& engine, const RenderView& view);
    bool gatherCasters(const Lighting& light);
    void markMovingCasters(float tolerance);
    bool stillMapHolds(const Mat4& sun, float tolerance) const;
    void drawCasters(const ShadowMap& map, const ShadowMap* under, const Mat4& sun, bool moving);
    void drawShadows(const Lighting& light);
    void beginFrame(int width, int height);
    void bindSceneTarget();
    void drawView(Engine& engine, const RenderView& view);
    void clear(const RenderView& view);
    void drawSky(Engine& engine, const Mat4& viewProjection);
    void sortVisible(const Mat4& viewProjection);
    void beginLitView(Engine& engine, const RenderView& view, const Mat4& viewProjection,
                      const Lighting& light);
    // The lit program with `features`, its view uniforms set; null when it does not build.
    ShaderProgram* litProgram(unsigned features);
    unsigned featuresOf(const DrawItem& item) const;
    void setMaterial(ShaderProgram& lit, const DrawItem& item) const;
    void drawItems(const std::vector<const DrawItem*>& items);
    void drawSprites();
    void drawCovered();
    // Counts triangles handed to the driver and flushes them every kFlushTriangles.
    void submitted(size_t triangles);

    std::unique_ptr<LitPrograms> lit_;
    std::unique_ptr<ShaderProgram> depth_, sky_, cover_;
    std::unique_ptr<ShadowMap> shadowMap_;
    unsigned emptyVertexArray_ = 0;
    // What coverNextFrame was given, and the buffer its quads are drawn from.
    std::vector<Quad> covered_;
    std::vector<float> coverVertices_;
    unsigned coverVertexArray_ = 0, coverBuffer_ = 0;
    // Unit shapes scaled per object; capsules are built per size so their ends stay round.
    std::map<Primitive, std::unique_ptr<GpuMesh>> unitMeshes_;
    std::map<std::pair<int64_t, int64_t>, std::unique_ptr<GpuMesh>> capsules_;
    std::unordered_map<const Terrain*, CachedMesh> terrains_;
    std::unordered_map<const SpriteRenderer*, CachedMesh> spriteMeshes_;
    TextureCache textures_;
    // Sprites are clamped at their edges, so a cut-out piece's rim does not sample the far side.
    TextureCache spriteTextures_{TextureCache::Wrap::ClampToEdge};
    // Models by asset path; null for a file that could not be read (reported once).
    std::unordered_map<std::string, std::unique_ptr<GpuModel>> models_;
    uint64_t modelsGeneration_ = 0;
    std::vector<DrawItem> items_;
    std::vector<SpriteItem> sprites_;
    std::vector<const DrawItem*> opaque_, blended_;  // this view's visible items, in draw order
    std::vector<const DrawItem*> casters_;
    // What the shadow map holds (see gatherCasters).
    Mat4 shadowSun_{0.f};
    std::vector<CasterPose> shadowPoses_;
    // Where the sun's square lies, in the light's view (see lighting).
    struct SunSquare {
        Mat4 lightView{0.f};
        Vec3 centre{0.f};
        float radius = 0.f;
    };
    SunSquare sunSquare_;
    // The casters as the last frame found them, and which of them moved since the still ones
    // were drawn into stillMap_ (as stillPoses_, an empty pose for each moving one).
    std::vector<CasterPose> lastCasters_;
    std::vector<char> moving_;
    std::unique_ptr<ShadowMap> stillMap_;
    Mat4 stillSun_{0.f};
    std::vector<CasterPose> stillPoses_;
    std::vector<ParticleSystem::Particle> particles_;  // reused by addParticles each frame
    ViewState view_;
    uint64_t viewSerial_ = 0;
    uint64_t frame_ = 0;
    // Triangles drawn since the last flush; about a tenth of a busy site's view a piece.
    static constexpr size_t kFlushTriangles = 4000;
    size_t unflushedTriangles_ = 0;
    int width_ = 0, height_ = 0;
    // Where the views draw: the window's framebuffer, or at a render scale under 1 the target.
    SceneTarget target_;
    bool offscreen_ = false;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    RenderStats stats_;
    Shadows shadows_ = Shadows::High;
};

}  // namespace gw
