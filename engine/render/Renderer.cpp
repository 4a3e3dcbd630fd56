#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Models.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Terrain.h"
#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/LitPrograms.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowMap.h"

namespace gw {

namespace {

Vec3 rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

Mat4 localMatrix(const Transform& t) {
    return glm::translate(Mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1.f), t.localScale());
}

// The full local-to-world matrix through the parent chain (a scaled parent with a rotated
// child shears, which lossyScale alone cannot express).
Mat4 worldMatrix(const Transform& t) {
    Mat4 m = localMatrix(t);
    for (const Transform* p = t.parent(); p; p = p->parent()) m = localMatrix(*p) * m;
    return m;
}

// Millimetres, so that sizes that print the same share a mesh.
int64_t quantise(float v) {
    return static_cast<int64_t>(std::llround(v * 1000.f));
}

void mixHash(size_t& h, float v) {
    h ^= std::hash<float>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

size_t terrainHash(const Terrain& t) {
    size_t h = std::hash<int32_t>{}(t.resolution);
    for (float v : {t.size.x, t.size.y, t.size.z}) mixHash(h, v);
    for (float v : t.heights) mixHash(h, v);
    return h;
}

size_t spriteHash(const SpriteRenderer& s) {
    size_t h = s.outline.size();
    for (float v : {s.size.x, s.size.y, s.offset.x, s.offset.y}) mixHash(h, v);
    for (const Vec2& p : s.outline) {
        mixHash(h, p.x);
        mixHash(h, p.y);
    }
    return h;
}

template <class T>
const T* firstActive(Engine& engine) {
    for (T* c : engine.findObjectsOfType<T>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(std::string& error) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->lit_ = LitPrograms::create(error);
    if (r->lit_)
        r->depth_ =
            ShaderProgram::build("depth", shaders::kDepthVertex, shaders::kDepthFragment, error);
    if (r->depth_)
        r->sky_ = ShaderProgram::build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error);
    if (r->sky_)
        r->cover_ =
            ShaderProgram::build("cover", shaders::kCoverVertex, shaders::kDepthFragment, error);
    if (!r->cover_) return nullptr;
    r->shadowMap_ = std::make_unique<ShadowMap>(kShadowMapSize);
    if (!r->shadowMap_->complete()) {
        error = "the shadow map's framebuffer is incomplete on this driver";
        return nullptr;
    }
    glGenVertexArrays(1, &r->emptyVertexArray_);
    glGenVertexArrays(1, &r->coverVertexArray_);
    glGenBuffers(1, &r->coverBuffer_);
    glBindVertexArray(r->coverVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, r->coverBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return r;
}

void Renderer::setShadows(Shadows quality) {
    if (quality == shadows_) return;
    shadows_ = quality;
    const int size = quality == Shadows::Low ? kLowShadowMapSize : kShadowMapSize;
    if (quality == Shadows::Off || size == shadowMap_->size()) return;
    auto map = std::make_unique<ShadowMap>(size);
    // A driver that cannot make this one keeps the map it had.
    if (!map->complete()) return;
    shadowMap_ = std::move(map);
    shadowSun_ = Mat4(0.f);  // what the old map held is gone, and its texels were another size
    shadowPoses_.clear();
    sunSquare_ = {};
    stillMap_.reset();
}

Renderer::~Renderer() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
    if (coverVertexArray_) glDeleteVertexArrays(1, &coverVertexArray_);
    if (coverBuffer_) glDeleteBuffers(1, &coverBuffer_);
}

const GpuMesh& Renderer::primitiveMesh(Primitive primitive, const Vec3& size) {
    if (primitive == Primitive::Capsule) {
        // Only the proportions matter; the object's scale is applied on top.
        const std::pair key{quantise(size.x / std::max(size.y, 1e-6f)),
                            quantise(size.z / std::max(size.y, 1e-6f))};
        auto& mesh = capsules_[key];
        if (!mesh)
            mesh = std::make_unique<GpuMesh>(
                makeCapsuleMesh({static_cast<float>(key.first) / 1000.f, 1.f,
                                 static_cast<float>(key.second) / 1000.f}));
        return *mesh;
    }
    auto& mesh = unitMeshes_[primitive];
    if (!mesh) mesh = std::make_unique<GpuMesh>(makePrimitiveMesh(primitive, Vec3(1.f)));
    return *mesh;
}

const GpuModel* Renderer::gpuModel(const std::string& assetPath, const GameObject& user) {
    if (modelsGeneration_ != Assets::generation()) {
        models_.clear();
        modelsGeneration_ = Assets::generation();
    }
    if (auto it = models_.find(assetPath); it != models_.end()) return it->second.get();
    std::string error;
    std::shared_ptr<const ModelData> data = Models::get(assetPath, error);
    if (!data)
        Log::warning("render: model '" + assetPath + "' of " + user.path() + ": " + error +
                     "; not drawn");
    auto& entry = models_[assetPath];
    if (data) entry = std::make_unique<GpuModel>(std::move(data));
    return entry.get();
}

// One draw per material of the node's mesh, at the object's transform.
void Renderer::addModelNode(const MeshRenderer& r) {
    const GpuModel* model = gpuModel(r.model.path, r.gameObject());
    if (!model) return;
    const Mat4 world = worldMatrix(r.transform());
    for (const GpuModel::Part& part : model->partsOf(r.node)) {
        DrawItem item;
        item.mesh = part.mesh.get();
        item.model = world;
        item.color = r.color;
        if (const ModelMaterial* m = part.material) {
            item.color = {m->baseColor.r * r.color.r, m->baseColor.g * r.color.g,
                          m->baseColor.b * r.color.b,
                          m->blended ? m->baseColor.a * r.color.a : r.color.a};
            item.roughness = m->roughness;
            item.metallic = m->metallic;
            item.emissive = m->emissive;
        }
        item.texture = part.texture;
        item.cutOut = part.cutsOut;
        item.castShadows = r.castShadows;
        item.receiveShadows = r.receiveShadows;
        items_.push_back(item);
    }
}

void Renderer::addMeshRenderer(const MeshRenderer& r) {
    if (!r.model.path.empty()) {
        addModelNode(r);
        return;
    }
    DrawItem item;
    const bool capsule = r.primitive == Primitive::Capsule;
    // Capsule meshes are built at height 1 with the right proportions, so they scale evenly.
    // A plane has no height to scale; a flat solid keeps a sliver so its normals stay finite.
    Vec3 scale = capsule ? Vec3(r.size.y) : r.size;
    if (r.primitive == Primitive::Plane) scale.y = 1.f;
    scale = glm::max(scale, Vec3(1e-4f));
    item.mesh = &primitiveMesh(r.primitive, r.size);
    item.model = worldMatrix(r.transform()) * glm::translate(Mat4(1.f), r.offset) *
                 glm::scale(Mat4(1.f), scale);
    item.color = r.color;
    const TextureCache::Texture texture = textures_.texture(r.texture.path, r.gameObject());
    item.texture = texture.id;
    item.cutOut = texture.cutsOut;
    item.uvScale = r.textureScale;
    item.castShadows = r.castShadows;
    item.receiveShadows = r.receiveShadows;
    items_.push_back(item);
}

// Each particle is a billboard: a square turned to face the eye, unlit by shadows.
void Renderer::addParticles(const ParticleSystem& system, const Vec3& eye) {
    system.particles(particles_);
    const GpuMesh& quad = primitiveMesh(Primitive::Plane, Vec3(1.f));
    for (const ParticleSystem::Particle& p : particles_) {
        const Vec3 toEye = eye - p.position;
        if (glm::length(toEye) < 1e-4f) continue;
        // The plane's normal is +Y; turn it toward the eye.
        const Quat facing(Vec3(0.f, 1.f, 0.f), glm::normalize(toEye));
        DrawItem item;
        item.mesh = &quad;
        item.model = glm::translate(Mat4(1.f), p.position) * glm::mat4_cast(facing) *
                     glm::scale(Mat4(1.f), Vec3(p.size, 1.f, p.size));
        item.color = p.color;
        item.castShadows = false;
        item.receiveShadows = false;
        items_.push_back(item);
    }
}

template <class Source, class Make>
const GpuMesh* Renderer::cachedMesh(std::unordered_map<const Source*, CachedMesh>& cache,
                                    const Source& source, size_t hash, Make make) {
    CachedMesh& entry = cache[&source];
    if (!entry.mesh || entry.hash != hash) {
        entry.mesh = std::make_unique<GpuMesh>(make());
        entry.hash = hash;
    }
    entry.lastFrame = frame_;
    return entry.mesh.get();
}

void Renderer::addSprite(const SpriteRenderer& s) {
    SpriteItem item;
    item.mesh = cachedMesh(spriteMeshes_, s, spriteHash(s),
                           [&s] { return makeSpriteMesh(s.size, s.offset, s.outline); });
    item.model = worldMatrix(s.transform());
    item.color = s.color;
    item.texture = spriteTextures_.get(s.sprite.path, s.gameObject());
    item.order = s.drawOrder();
    sprites_.push_back(item);
}

void Renderer::addTerrain(const Terrain& t) {
    DrawItem item;
    item.mesh = cachedMesh(terrains_, t, terrainHash(t), [&t] { return makeTerrainMesh(t); });
    item.model = worldMatrix(t.transform());
    item.color = t.color;
    const TextureCache::Texture texture = textures_.texture(t.texture.path, t.gameObject());
    item.texture = texture.id;
    item.cutOut = texture.cutsOut;
    item.uvScale = t.textureScale;
    item.castShadows = t.castShadows;
    items_.push_back(item);
}

void Renderer::gather(Engine& engine, const Vec3& eye) {
    items_.clear();
    for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>())
        if (r->isActiveAndEnabled()) addMeshRenderer(*r);
    for (const Terrain* t : engine.findObjectsOfType<Terrain>())
        if (t->isActiveAndEnabled()) addTerrain(*t);
    for (const ParticleSystem* p : engine.findObjectsOfType<ParticleSystem>())
        if (p->isActiveAndEnabled()) addParticles(*p, eye);
    sprites_.clear();
    for (const SpriteRenderer* s : engine.findObjectsOfType<SpriteRenderer>())
        if (s->isActiveAndEnabled()) addSprite(*s);
    // Meshes of patches and sprites that were not drawn this frame are let go.
    const auto stale = [this](const auto& e) { return e.second.lastFrame != frame_; };
    std::erase_if(terrains_, stale);
    std::erase_if(spriteMeshes_, stale);
    for (DrawItem& item : items_) {
        item.distance = glm::distance(Vec3(item.model[3]), eye);
        item.centre = Vec3(item.model * Vec4(item.mesh->boundsCentre(), 1.f));
        const float stretch =
            std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                      glm::length(Vec3(item.model[2]))});
        item.radius = item.mesh->boundsRadius() * stretch;
        item.farthest = glm::distance(item.centre, eye) + item.radius;
    }
}

Renderer::Lighting Renderer::lighting(Engine& engine, const RenderView& view) {
    Lighting l;
    const Light* light = firstActive<Light>(engine);
    // Without a light the scene is still readable: the default sun, without shadows.
    const Light fallback;
    const Light& sun = light ? *light : fallback;
    const Vec3 along = light ? glm::normalize(light->transform().forward())
                             : glm::normalize(Vec3(0.3f, -0.8f, 0.5f));
    l.toLight = -along;
    l.color = rgb(sun.color) * sun.intensity;
    l.ambient = rgb(sun.ambientColor);
    l.shadows = light && sun.shadows && sun.shadowDistance > 0.f && shadows_ != Shadows::Off;
    l.shadowStrength = std::clamp(sun.shadowStrength, 0.f, 1.f);
    if (!l.shadows) return l;

    // A square around the part of the view within the shadow distance, with a margin around
    // it: the square stays where it is while that part stays inside it, so the map can be kept
    // while the camera moves a little, and it is moved in whole texels (its depth range too) so
    // that shadow edges do not crawl when it does move.
    const float radius = sun.shadowDistance * 0.5f;
    const float margin = radius * kShadowMargin, reach = radius + margin;
    const Vec3 centre = view.position + view.forward * radius;
    const Vec3 up = std::abs(along.y) > 0.99f ? Vec3(0.f, 0.f, 1.f) : Vec3(0.f, 1.f, 0.f);
    const Mat4 lightView = glm::lookAt(Vec3(0.f), along, up);
    const Vec3 c = Vec3(lightView * Vec4(centre, 1.f));
    const float texel = 2.f * reach / static_cast<float>(shadowMap_->size());
    l.texel = texel;
    const Vec3 off = glm::abs(c - sunSquare_.centre);
    if (sunSquare_.lightView != lightView || sunSquare_.radius != radius ||
        std::max({off.x, off.y, off.z}) > margin)
        sunSquare_ = {lightView, glm::floor(c / texel) * texel, radius};
    const Vec3 a = sunSquare_.centre;
    // Casters up to two radii towards the light still cast into the square.
    const Mat4 projection = glm::ortho(a.x - reach, a.x + reach, a.y - reach, a.y + reach,
                                       -a.z - 3.f * radius - margin, -a.z + radius + margin);
    l.viewProjection = projection * lightView;
    return l;
}

namespace {

// How far any point of `mesh` can have moved between two poses: the change of the origin,
// plus the change of the axes over the farthest a point of the mesh lies from its origin.
float displacement(const Mat4& from, const Mat4& to, const GpuMesh& mesh) {
    float axes = 0.f;
    for (int c = 0; c < 3; ++c) {
        const Vec3 d = Vec3(to[c] - from[c]);
        axes += glm::dot(d, d);
    }
    const float reach = glm::length(mesh.boundsCentre()) + mesh.boundsRadius();
    return glm::length(Vec3(to[3] - from[3])) + std::sqrt(axes) * reach;
}

}  // namespace

// The casters inside the sun's box, and whether the map already holds them: the same sun
// matrix, the same meshes, none of them moved by more than a quarter of a shadow texel since it
// was drawn (the trembling of a machine at rest; the depth bias covers far more).
bool Renderer::gatherCasters(const Lighting& light) {
    casters_.clear();
    const Frustum sunBox(light.viewProjection);
    for (DrawItem& item : items_) {
        item.inSunBox = sunBox.mayContain(item.centre, item.radius);
        if (item.castShadows && item.color.a >= 1.f && item.inSunBox) casters_.push_back(&item);
    }
    const float tolerance = 0.25f * light.texel;
    bool same = light.viewProjection == shadowSun_ && casters_.size() == shadowPoses_.size();
    for (size_t i = 0; same && i < casters_.size(); ++i) {
        const DrawItem& item = *casters_[i];
        same = item.mesh->serial() == shadowPoses_[i].mesh &&
               displacement(shadowPoses_[i].model, item.model, *item.mesh) <= tolerance;
    }
    if (same) return true;
    shadowSun_ = light.viewProjection;
    shadowPoses_.clear();
    for (const DrawItem* item : casters_)
        shadowPoses_.push_back({item->mesh->serial(), item->model});
    return false;
}

// Flags the casters that moved since the last frame; they stay flagged while the set of casters
// stays the same (a different set starts with none flagged).
void Renderer::markMovingCasters(float tolerance) {
    bool same = lastCasters_.size() == casters_.size();
    for (size_t i = 0; same && i < casters_.size(); ++i)
        same = casters_[i]->mesh->serial() == lastCasters_[i].mesh;
    if (!same) moving_.assign(casters_.size(), 0);
    for (size_t i = 0; same && i < casters_.size(); ++i)
        if (displacement(lastCasters_[i].model, casters_[i]->model, *casters_[i]->mesh) > tolerance)
            moving_[i] = 1;
    lastCasters_.clear();
    for (const DrawItem* item : casters_)
        lastCasters_.push_back({item->mesh->serial(), item->model});
}

// Whether the still map holds this sun's view of exactly the casters not flagged as moving,
// each where it is now (within `tolerance`).
bool Renderer::stillMapHolds(const Mat4& sun, float tolerance) const {
    if (!stillMap_ || stillMap_->size() != shadowMap_->size() || stillSun_ != sun ||
        stillPoses_.size() != casters_.size())
        return false;
    for (size_t i = 0; i < casters_.size(); ++i) {
        const CasterPose& pose = stillPoses_[i];
        const bool held = pose.mesh != 0;
        if (held == static_cast<bool>(moving_[i])) return false;
        if (held && (pose.mesh != casters_[i]->mesh->serial() ||
                     displacement(pose.model, casters_[i]->model, *casters_[i]->mesh) > tolerance))
            return false;
    }
    return true;
}

// The casters of one kind (moving or not) into `map`: cleared first, or over a copy of the
// depths in `under`.
void Renderer::drawCasters(const ShadowMap& map, const ShadowMap* under, const Mat4& sun,
                           bool moving) {
    if (under)
        map.beginOver(*under);
    else
        map.begin();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Both sides cast (a plane seen from below still blocks the sun); the offset keeps lit
    // surfaces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    depth_->use();
    depth_->set("uLightViewProjection", sun);
    for (size_t i = 0; i < casters_.size(); ++i) {
        if (static_cast<bool>(moving_[i]) != moving) continue;
        depth_->set("uModel", casters_[i]->model);
        casters_[i]->mesh->draw();
        stats_.shadowCastersDrawn++;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    map.end();
}

// The shadow map, drawn again only when a caster or the sun's square has moved. The casters
// that keep still (a site's props and buildings) are kept in a map of their own while the
// square stays, so that a crane turning or a machine driving draws only itself over a copy of
// them.
void Renderer::drawShadows(const Lighting& light) {
    const bool unchanged = gatherCasters(light);
    stats_.shadowCasters += static_cast<int>(casters_.size());
    const float tolerance = 0.25f * light.texel;
    markMovingCasters(tolerance);
    if (unchanged) return;
    stats_.shadowMapsDrawn++;
    const bool anyMoving = std::find(moving_.begin(), moving_.end(), 1) != moving_.end();
    if (!anyMoving) {
        drawCasters(*shadowMap_, nullptr, light.viewProjection, false);
        return;
    }
    if (!stillMapHolds(light.viewProjection, tolerance)) {
        if (!stillMap_ || stillMap_->size() != shadowMap_->size())
            stillMap_ = std::make_unique<ShadowMap>(shadowMap_->size());
        drawCasters(*stillMap_, nullptr, light.viewProjection, false);
        stillSun_ = light.viewProjection;
        stillPoses_.clear();
        for (size_t i = 0; i < casters_.size(); ++i)
            stillPoses_.push_back(
                moving_[i] ? CasterPose{}
                           : CasterPose{casters_[i]->mesh->serial(), casters_[i]->model});
    }
    drawCasters(*shadowMap_, stillMap_.get(), light.viewProjection, true);
}

void Renderer::drawSky(Engine& engine, const Mat4& viewProjection) {
    const RenderSettings* settings = firstActive<RenderSettings>(engine);
    const RenderSettings fallback;
    const RenderSettings& s = settings ? *settings : fallback;
    // At the far plane: it passes where the depth buffer still holds the cleared far value.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_->use();
    sky_->set("uInverseViewProjection", glm::inverse(viewProjection));
    sky_->set("uSkyColor", rgb(s.skyColor));
    sky_->set("uHorizonColor", rgb(s.horizonColor));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// The items the view can see: opaque ones by the far side of their bounds, nearest first, so
// that hidden surfaces fail the depth test before they are shaded; see-through ones farthest
// first, over what is behind them. The far side rather than the origin: the ground and the
// strips and pads laid on it span the whole view from under the eye, and drawn first they
// would be shaded everywhere under what stands on them (about a fifth of a site's fragments).
void Renderer::sortVisible(const Mat4& viewProjection) {
    const Frustum frustum(viewProjection);
    opaque_.clear();
    blended_.clear();
    for (const DrawItem& item : items_) {
        if (!frustum.mayContain(item.centre, item.radius)) {
            stats_.culled++;
            continue;
        }
        (item.color.a >= 1.f ? opaque_ : blended_).push_back(&item);
    }
    // Surfaces that cannot cut out first: they write depth before shading, so the cut-out
    // ones after them are rejected where they are hidden.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->cutOut != b->cutOut) return b->cutOut;
        return a->farthest < b->farthest;
    });
    std::sort(blended_.begin(), blended_.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance > b->distance; });
}

void Renderer::beginLitView(Engine& engine, const RenderView& view, const Mat4& viewProjection,
                            const Lighting& light) {
    ++viewSerial_;
    view_ = {};
    view_.viewProjection = viewProjection;
    view_.eye = view.position;
    view_.forward = glm::normalize(view.forward);
    view_.light = light;
    if (const RenderSettings* settings = firstActive<RenderSettings>(engine); settings) {
        view_.fog = settings->fog;
        view_.fogColor = settings->fogColor;
        view_.fogStart = settings->fogStart;
        view_.fogEnd = settings->fogEnd;
    }
    shadowMap_->bindTexture(LitPrograms::kShadowUnit);
    glActiveTexture(GL_TEXTURE0);
}

ShaderProgram* Renderer::litProgram(unsigned features) {
    ShaderProgram* lit = lit_->get(features);
    if (!lit) return nullptr;
    lit->use();
    if (!lit_->firstUseIn(features, viewSerial_)) return lit;
    const Lighting& light = view_.light;
    lit->set("uViewProjection", view_.viewProjection);
    lit->set("uLightViewProjection", light.viewProjection);
    lit->set("uToLight", light.toLight);
    lit->set("uLightColor", light.color);
    lit->set("uAmbient", light.ambient);
    lit->set("uShadowStrength", light.shadowStrength);
    lit->set("uCameraPosition", view_.eye);
    lit->set("uCameraForward", view_.forward);
    lit->set("uFogColor", rgb(view_.fogColor));
    lit->set("uFogStart", view_.fogStart);
    lit->set("uFogEnd", view_.fogEnd);
    return lit;
}

unsigned Renderer::featuresOf(const DrawItem& item) const {
    unsigned f = 0;
    if (item.texture) f |= LitPrograms::kTextured;
    if (item.texture && item.cutOut) f |= LitPrograms::kCutOut;
    if (item.inSunBox && item.receiveShadows) f |= LitPrograms::kShadows;
    if (item.roughness < 1.f) f |= LitPrograms::kGloss;
    if (view_.fog) f |= LitPrograms::kFog;
    return f;
}

// The lit program's material (see its fragment stage): what depends on the material alone is
// worked out once a draw rather than at every fragment.
void Renderer::setMaterial(ShaderProgram& lit, const DrawItem& item) const {
    const float gloss = 1.f - item.roughness;
    lit.set("uMetallic", item.metallic);
    lit.set("uEmissive", item.emissive);
    lit.set("uDiffuseShare", 1.f - 0.7f * item.metallic);
    lit.set("uShininess", std::exp2(1.f + 9.f * gloss));
    lit.set("uHighlight", gloss * gloss);
    lit.set("uMetalAmbient", view_.light.ambient * (0.5f * item.metallic));
}

void Renderer::drawItems(const std::vector<const DrawItem*>& items) {
    ShaderProgram* lit = nullptr;
    unsigned in = LitPrograms::kCount;  // none yet
    for (const DrawItem* item : items) {
        if (const unsigned features = featuresOf(*item); features != in) {
            lit = litProgram(features);
            in = features;
        }
        if (!lit) continue;
        const bool blended = item->color.a < 1.f;
        if (blended) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        lit->set("uModel", item->model);
        lit->set("uNormalMatrix", glm::inverseTranspose(glm::mat3(item->model)));
        lit->set("uColor", Vec4(item->color.r, item->color.g, item->color.b, item->color.a));
        if (item->texture) glBindTexture(GL_TEXTURE_2D, item->texture);
        lit->set("uUvScale", item->uvScale);
        setMaterial(*lit, *item);
        item->mesh->draw();
        stats_.drawCalls++;
        stats_.triangles += item->mesh->triangleCount();
        submitted(item->mesh->triangleCount());
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// A software rasteriser (llvmpipe) bins every triangle on this thread and starts its raster
// threads only when the commands are flushed, which without a flush is at the swap: the
// binning and the rasterising of a frame would then follow each other. Handed over in pieces,
// the first ones are rasterised while the next are binned. A GPU driver takes a flush as a
// hint to submit what it has.
void Renderer::submitted(size_t triangles) {
    unflushedTriangles_ += triangles;
    if (unflushedTriangles_ < kFlushTriangles) return;
    glFlush();
    unflushedTriangles_ = 0;
}

// Sprites lie over the scene in 2D draw order, the lowest first; sprites of one order keep the
// scene's order. They test depth (a mesh in front still hides them) but write none, so each
// one drawn later covers the ones before it.
void Renderer::drawSprites() {
    if (sprites_.empty()) return;
    std::stable_sort(sprites_.begin(), sprites_.end(),
                     [](const SpriteItem& a, const SpriteItem& b) { return a.order < b.order; });
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const SpriteItem& item : sprites_) {
        ShaderProgram* unlit =
            litProgram(LitPrograms::kUnlit | (item.texture ? LitPrograms::kTextured : 0u));
        if (!unlit) continue;
        unlit->set("uModel", item.model);
        unlit->set("uColor", Vec4(item.color.r, item.color.g, item.color.b, item.color.a));
        unlit->set("uUvScale", Vec2(1.f));
        if (item.texture) glBindTexture(GL_TEXTURE_2D, item.texture);
        item.mesh->draw();
        stats_.drawCalls++;
        stats_.triangles += item.mesh->triangleCount();
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// The quads opaque UI will cover, at the nearest depth and without colour: a software
// rasteriser then rejects every fragment behind them before shading it (the middles of a
// level's drive buttons hide a twentieth of its picture, an opaque panel all it spans).
void Renderer::drawCovered() {
    if (coverVertices_.empty()) return;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_CULL_FACE);
    cover_->use();
    // Window pixels: the same place in a scene drawn at a render scale under 1.
    cover_->set("uScreen", Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    glBindVertexArray(coverVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, coverBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(coverVertices_.size() * sizeof(float)),
                 coverVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(coverVertices_.size() / 2));
    glBindVertexArray(0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

void Renderer::beginFrame(int width, int height) {
    ++frame_;
    stats_ = {};
    // What was covered for this frame, as triangles; the next frame covers only what it is given.
    coverVertices_.clear();
    for (const Quad& q : covered_)
        for (int i : {0, 1, 2, 0, 2, 3})
            coverVertices_.insert(coverVertices_.end(), {q[i].x, q[i].y});
    covered_.clear();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Renderer::clear(const RenderView& view) {
    switch (view.clear) {
        case ViewClear::Sky:  // the sky itself is drawn after the opaque objects
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ViewClear::SolidColor:
            glClearColor(view.background.r, view.background.g, view.background.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case ViewClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ViewClear::Nothing:
            break;
    }
}

void Renderer::bindSceneTarget() {
    if (!offscreen_ || !target_.bind(sceneWidth_, sceneHeight_)) {
        offscreen_ = false;
        sceneWidth_ = width_;
        sceneHeight_ = height_;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, sceneWidth_, sceneHeight_);
}

void Renderer::drawView(Engine& engine, const RenderView& view) {
    gather(engine, view.position);
    const Lighting light = lighting(engine, view);
    if (light.shadows) drawShadows(light);

    bindSceneTarget();
    const Mat4 viewProjection = view.projection * view.view;
    clear(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Views keep the world's left-handed axes (see RenderView), so outward faces wind
    // clockwise on screen.
    glFrontFace(GL_CW);
    drawCovered();
    sortVisible(viewProjection);
    beginLitView(engine, view, viewProjection, light);
    drawItems(opaque_);
    if (view.clear == ViewClear::Sky) {
        drawSky(engine, viewProjection);
    }
    drawItems(blended_);
    drawSprites();
    glBindVertexArray(0);
    // What the view drew goes to the raster threads while the UI is painted.
    glFlush();
    unflushedTriangles_ = 0;
}

void Renderer::render(Engine& engine, int width, int height) {
    beginFrame(width, height);
    std::vector<const Camera*> cameras;
    if (const auto* system = engine.findSystem<CameraSystem>())
        for (const Camera* c : system->cameras())
            if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glClearColor(noCameraColor.r, noCameraColor.g, noCameraColor.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const float scale = std::clamp(renderScale, kMinRenderScale, 1.f);
    offscreen_ = scale < 1.f;
    sceneWidth_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    sceneHeight_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    for (const Camera* c : cameras) drawView(engine, RenderView::of(*c));
    if (offscreen_) target_.present(width_, height_);
}

Bitmap Renderer::capture() const {
    Bitmap image(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> rows(image.rgba.size());
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL's first row is the bottom one.
    const size_t stride = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(rows.data() + stride * static_cast<size_t>(height_ - 1 - y), stride,
                    image.pixel(0, y));
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // a picture is opaque
    return image;
}

}  // namespace gw
