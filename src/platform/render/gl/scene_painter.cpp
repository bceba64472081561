#include "platform/render/gl/scene_painter.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene.h"

namespace quib {
namespace {

constexpr int kMinTrianglesPerFlush = 9'000;
constexpr int kShadowMapSize = 1024;
constexpr float kShadowDepth = 80;       // To either side of the shaded area, m.
constexpr float kHazeDensity = 0.0003f;  // Per metre.
/// A caster that has moved by less than this share of a texel of the shadow map since the map was
/// drawn would leave the same shadow, as the map's filter spreads each texel over its neighbours.
constexpr float kStillShift = 0.0625f;
/// A thing that has moved by less than this share of a pixel still looks the same, as a resting
/// truck that settles by a hair in each frame does.
constexpr float kStillPixels = 0.0625f;
/// A still picture that has served no view for this many is let go.
constexpr int64_t kUnusedPictureViews = 600;
const Bounds kWholeMap{Vector3(-1), Vector3(1)};

const Material kDepthOnly{.shader = "depth", .isTwoSided = true};

/// The block "Frame" of resources/shaders/common.glsl. Its colours are linear.
struct FrameUniforms {
    Matrix4 worldToClip;
    Matrix4 clipToDirection;
    Matrix4 worldToShadow;
    Vector4 eye;
    Vector4 toSun;
    Vector4 sunColor;
    Vector4 ambientSky;
    Vector4 ambientEquator;
    Vector4 ambientGround;
    Vector4 fog;
};

/// The shaders take the square for the sRGB curve.
Vector4 Linear(Color color, float w = 1) {
    return {color.Rgb() * color.Rgb(), w};
}

/// Cameras that share a target draw into parts of it of their own.
uint64_t PictureKey(const SceneView& view, const GlTarget& target) {
    return Print().Add(target.framebuffer).Add(view.viewport).Value();
}

float Gap(Vector3 point, const Bounds& bounds) {
    return Distance(glm::clamp(point, bounds.min, bounds.max), point);
}

float LargestScale(const Matrix4& placement) {
    return std::sqrt(
        std::max({SqrLength(placement[0]), SqrLength(placement[1]), SqrLength(placement[2])}));
}

}  // namespace

SceneView SceneView::Of(const Camera& camera) {
    const Node& node = camera.GetNode();
    return {{node.Position(), node.Rotation()},
            camera.Projection(),
            camera.cullingMask,
            camera.clear,
            camera.backgroundColor,
            camera.viewport,
            qualitySettings.shadowDistance > 0 && camera.orthographicSize == 0,
            /*mayBeKept=*/true};
}

Matrix4 SceneView::WorldToClip() const {
    return projection * glm::affineInverse(Compose(from.position, from.rotation));
}

ScenePainter::ScenePainter(GlAssets& assets, GlShaders& shaders, Graphics::Statistics& statistics)
    : assets(assets),
      shaders(shaders),
      statistics(statistics),
      screenTriangle({{{{-1, -1, 1}}, {{-1, 3, 1}}, {{3, -1, 1}}}, {0, 1, 2}}) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms);
    glDepthFunc(GL_LEQUAL);
}

void ScenePainter::Paint(const SceneView& view, const GlTarget& target) {
    const Handle<Light> sun = Light::Instance();
    // A camera that sees nothing, such as one that only shows a picture drawn before, casts none.
    const bool hasShadows = view.hasShadows && view.layers != 0 && sun && sun->IsActiveAndEnabled();
    const uint64_t shared =
        SetFrameUniforms(view, hasShadows ? PaintShadowMap(view, *sun) : Matrix4(1));

    target.Bind();
    const glm::ivec2 min = view.viewport.Min() * Vector2(target.size),
                     size = view.viewport.Size() * Vector2(target.size);
    ClearView(view, min, size);

    Collect(view, size.y, /*isForShadows=*/false);
    if (view.clear == Camera::Clear::Sky && renderSettings.skybox) {
        Item sky{{&screenTriangle}, renderSettings.skybox.get(), 0, {RenderQueue::Sky, 0}};
        sky.key = Print().Add(&screenTriangle).Value();
        items.push_back(sky);
    }
    std::ranges::sort(items, {}, &Item::order);
    isUpsideDown = view.projection[1][1] < 0;
    const unsigned features = hasShadows ? kShadows : 0;
    const int pixels = size.x * size.y;

    const StillParts::Plan plan = PlanStill(view, target, shared, features);
    if (plan.use != StillParts::Use::DrawAll) {
        StillPicture& still = stillPictures.at(PictureKey(view, target));
        if (plan.use == StillParts::Use::Renew) {
            still.picture->Bind();
            ClearView(view, min, size);
            const Graphics::Statistics before = statistics;
            DrawItems(plan.isInPicture, true, features, pixels);
            still.drawCalls = statistics.sceneDrawCalls - before.sceneDrawCalls;
            still.triangles = statistics.triangles - before.triangles;
        } else {
            statistics.sceneDrawCalls += still.drawCalls;
            statistics.triangles += still.triangles;
        }
        statistics.keptDrawCalls += still.drawCalls;
        statistics.keptTriangles += still.triangles;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still.picture->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(min.x, min.y, min.x + size.x, min.y + size.y, min.x, min.y,
                          min.x + size.x, min.y + size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        target.Bind();
    }
    glViewport(min.x, min.y, size.x, size.y);
    DrawItems(plan.isInPicture, false, features, pixels);
    isUpsideDown = false;
}

StillParts::Plan ScenePainter::PlanStill(const SceneView& view, const GlTarget& target,
                                         uint64_t shared, unsigned features) {
    ++viewsPainted;
    std::erase_if(stillPictures, [&](const auto& entry) {
        return viewsPainted - entry.second.usedAt > kUnusedPictureViews;
    });
    // Over what another camera has drawn, a picture of its own would hide that; and a device need
    // not copy between targets with several samples to a pixel.
    if (!view.mayBeKept || view.clear == Camera::Clear::DepthOnly || target.samples > 0) {
        return {StillParts::Use::DrawAll, std::vector<bool>(items.size())};
    }

    const Print viewPrint = Print()
                                .Add(shared)
                                .Add(target.size)
                                .Add(target.samples)
                                .Add(view.viewport)
                                .Add(view.clear)
                                .Add(view.background)
                                .Add(isUpsideDown)
                                .Add(qualitySettings.textureLimit);
    StillPicture& still = stillPictures[PictureKey(view, target)];
    still.usedAt = viewsPainted;
    if (!still.parts.IsStillView(viewPrint.Value()))
        return {StillParts::Use::DrawAll, std::vector<bool>(items.size())};

    // The size of a pixel at one metre, or everywhere without perspective.
    const bool hasPerspective = view.projection[3][3] == 0;
    const float pixel = 2 / (std::abs(view.projection[1][1]) * view.viewport.Size().y *
                             static_cast<float>(target.size.y));
    std::vector<StillParts::Thing> things;
    things.reserve(items.size());
    stillPlacements.clear();
    std::vector<size_t> placementCounts;
    placementCounts.reserve(items.size());
    for (const Item& item : items) {
        const size_t first = stillPlacements.size();
        const float gap = hasPerspective ? std::max(Gap(eye, item.bounds), 0.01f) : 1;
        things.push_back(StillThingOf(item, features, kStillPixels * pixel * gap));
        placementCounts.push_back(stillPlacements.size() - first);
    }
    // Only now that the placements have stopped growing do they stay where they are.
    for (size_t i = 0, first = 0; i < things.size(); first += placementCounts[i++])
        things[i].placements = std::span(stillPlacements).subspan(first, placementCounts[i]);

    StillParts::Plan plan = still.parts.Decide(viewPrint.Value(), things);
    if (plan.use == StillParts::Use::Renew) {
        if (!still.picture || still.picture->depthFormat != target.depthFormat) {
            still.picture.emplace();
            still.picture->depthFormat = target.depthFormat;
        }
        still.picture->Resize(target.size, target.samples, /*hasDepth=*/true);
    }
    return plan;
}

StillParts::Thing ScenePainter::StillThingOf(const Item& item, unsigned features, float reach) {
    const Drawing& drawing = item.drawing;
    // What is drawn over the rest regardless of depth must stay in its turn.
    const bool isSolid = item.order.first <= RenderQueue::Sky &&
                         item.material->blend == Blend::Opaque && item.material->testsDepth;
    unsigned itemFeatures = features;
    if (!drawing.instances.empty()) itemFeatures |= kInstanced;
    if (!drawing.bones.empty()) itemFeatures |= kSkinned;
    const std::optional<uint64_t> looks =
        isSolid ? shaders.StillPrint(*item.material, itemFeatures) : std::nullopt;
    const GlMesh& mesh = assets.Bind(*drawing.mesh);
    Print print;
    print.Add(looks.value_or(0))
        .Add(mesh.revision)
        .Add(item.part)
        .Add(item.order.first)
        .Add(drawing.bones.size())
        .Add(drawing.instances.size());
    ChooseLevels(item, mesh, /*isForShadows=*/false);
    for (const InstanceInView& copy : instancesInView) print.Add(copy.level);
    if ((features & kShadows) && IsNewlyShaded(item)) print.Add(shadowMapRevision);

    // Placed by its bones, or by its node and its copies' own placements.
    if (drawing.bones.empty()) stillPlacements.push_back(drawing.toWorld);
    stillPlacements.insert(stillPlacements.end(), drawing.bones.begin(), drawing.bones.end());
    for (const Matrix4& copy : drawing.instances) stillPlacements.push_back(drawing.toWorld * copy);
    return {item.key, print.Value(), looks.has_value(), {}, drawing.mesh->GetBounds(), reach};
}

bool ScenePainter::IsNewlyShaded(const Item& item) const {
    if (redrawnShadows.IsEmpty() || item.bounds.IsEmpty()) return !redrawnShadows.IsEmpty();
    // Where its box meets the part of the map drawn again, which must also be in view: a flag
    // waving out of sight changes nothing in the picture.
    const Bounds inMap = item.bounds.Transformed(worldToMap);
    const Bounds shared{glm::max(inMap.min, redrawnShadows.min),
                        glm::min(inMap.max, redrawnShadows.max)};
    if (glm::any(glm::lessThan(shared.max, shared.min))) return false;
    return frustum.MaySee(shared, mapToWorld);
}

void ScenePainter::ClearView(const SceneView& view, glm::ivec2 min, glm::ivec2 size) const {
    glViewport(min.x, min.y, size.x, size.y);
    glScissor(min.x, min.y, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    ClearBound(
        view.background,
        GL_DEPTH_BUFFER_BIT | (view.clear == Camera::Clear::DepthOnly ? 0 : GL_COLOR_BUFFER_BIT));
    glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::DrawItems(const std::vector<bool>& isWanted, bool wanted, unsigned features,
                             int pixels) {
    // The more pixels, the longer the batches wait to be filled, and each holds memory meanwhile.
    const int trianglesPerFlush = std::max(kMinTrianglesPerFlush, pixels / 25);
    int64_t flushedAt = statistics.triangles;
    for (size_t i = 0; i < items.size(); ++i) {
        if (isWanted[i] != wanted) continue;
        Draw(items[i], features);
        ++statistics.sceneDrawCalls;
        // A software device places triangles on this thread and fills them on the others, which
        // stand idle until they are handed some.
        if (isSoftware && statistics.triangles - flushedAt > trianglesPerFlush) {
            glFlush();
            flushedAt = statistics.triangles;
        }
    }
}

void ScenePainter::Fill(const GlTarget& target, const Material& material) {
    Fill(target.framebuffer, target.size, material);
}

void ScenePainter::Fill(GLuint framebuffer, glm::ivec2 size, const Material& material) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    ClearBound(kBlack, GL_DEPTH_BUFFER_BIT);
    Draw({{&screenTriangle}, &material}, 0);
}

Matrix4 ScenePainter::PaintShadowMap(const SceneView& view, const Light& sun) {
    const float radius = 0.6f * qualitySettings.shadowDistance;
    const Quaternion rotation = sun.GetNode().Rotation();
    // The map moves by whole texels, or the shadows' edges would crawl.
    const float texel = 2 * radius / kShadowMapSize;
    const Vector3 middle = view.from.position + view.from.rotation * kForward * (0.7f * radius);
    SceneView fromSun = view;
    fromSun.from = {rotation * (glm::round(Inverse(rotation) * middle / texel) * texel), rotation};
    fromSun.projection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -kShadowDepth, kShadowDepth);

    Collect(fromSun, kShadowMapSize, /*isForShadows=*/true);
    RecordShadowCasters(fromSun);
    redrawnShadows = {};
    const std::optional<std::vector<size_t>> moved =
        shadowCasters.MovedSince(shadowMapHolds, kStillShift * texel);
    if (!moved) {
        DrawShadowMap(fromSun, kWholeMap);
        std::swap(shadowCasters, shadowMapHolds);
    } else if (!moved->empty()) {
        DrawShadowMap(fromSun, MovedShadows(fromSun, *moved));
        shadowMapHolds.TakePlacements(shadowCasters, *moved);
    }
    const float bias = sun.shadowBias / (2 * kShadowDepth);
    return Compose({0.5f, 0.5f, 0.5f - bias}, kIdentity, Vector3(0.5f)) * fromSun.WorldToClip();
}

void ScenePainter::RecordShadowCasters(const SceneView& fromSun) {
    shadowCasters.Clear();
    shadowCasters.SetView(fromSun.from, fromSun.projection);
    for (const Item& item : items) {
        const Drawing& drawing = item.drawing;
        shadowCasters.Add({assets.Bind(*drawing.mesh).revision, item.part, item.unseenError,
                           item.errorPerMetre, item.maxDistance, drawing.mesh->GetBounds()},
                          drawing.toWorld, drawing.bones, drawing.instances);
    }
}

Bounds ScenePainter::MovedShadows(const SceneView& fromSun, std::span<const size_t> moved) const {
    const Matrix4 toMap = fromSun.WorldToClip();
    Bounds area;
    for (const size_t caster : moved) {
        area.Enclose(shadowMapHolds.BoundsOf(caster).Transformed(toMap));
        area.Enclose(shadowCasters.BoundsOf(caster).Transformed(toMap));
    }
    return area;
}

void ScenePainter::DrawShadowMap(const SceneView& fromSun, const Bounds& area) {
    // Whole texels, with one more all round for the edges' rounding.
    const auto texels = [](Vector3 across, Vector2 rounded) {
        return glm::ivec2(
            glm::round((Vector2(across) + 1.0f) / 2.0f * float(kShadowMapSize) + rounded));
    };
    const glm::ivec2 min = glm::clamp(texels(area.min, Vector2(-1.5f)), 0, kShadowMapSize);
    const glm::ivec2 max = glm::clamp(texels(area.max, Vector2(1.5f)), 0, kShadowMapSize);
    if (glm::any(glm::lessThanEqual(max, min))) return;
    const Vector2 clearedMin = Vector2(min) / float(kShadowMapSize) * 2.0f - 1.0f;
    const Vector2 clearedMax = Vector2(max) / float(kShadowMapSize) * 2.0f - 1.0f;

    SetFrameUniforms(fromSun, Matrix4(1));
    ++shadowMapRevision;
    // A shadow falls only on what lies beyond its caster from the sun.
    redrawnShadows = {Vector3(clearedMin, std::max(area.min.z, -1.0f)), Vector3(clearedMax, 1)};
    worldToMap = fromSun.WorldToClip();
    mapToWorld = glm::inverse(worldToMap);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glEnable(GL_SCISSOR_TEST);
    ClearBound(kBlack, GL_DEPTH_BUFFER_BIT);
    const Matrix4 toMap = fromSun.WorldToClip();
    for (Item& item : items) {
        const Bounds inMap = item.bounds.Transformed(toMap);
        if (glm::any(glm::lessThan(Vector2(inMap.max), clearedMin)) ||
            glm::any(glm::greaterThan(Vector2(inMap.min), clearedMax))) {
            continue;
        }
        item.material = &kDepthOnly;
        Draw(item, 0);
    }
    glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::Collect(const SceneView& view, int lines, bool isForShadows) {
    frustum = Frustum(view.WorldToClip());
    eye = view.from.position;
    // With perspective, this is the error at a distance of one metre.
    const float unseenError =
        qualitySettings.detailError * 2 / (std::abs(view.projection[1][1]) * lines);
    const bool hasPerspective = view.projection[3][3] == 0;
    items.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!HasLayer(view.layers, renderer->GetNode().GetLayer())) continue;
        if (isForShadows && !renderer->castsShadows) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.IsEmpty() || !frustum.MaySee(bounds)) continue;
        const float gap = Gap(eye, bounds);
        if (gap > renderer->maxDistance) continue;

        const Drawing drawing = renderer->Draw(view.from);
        if (!drawing.mesh || !MaySee(drawing)) continue;
        // Solid things go by their middle too, not by their nearest point: a floor or a stretch of
        // land that reaches the eye would otherwise come first, and all that stands on it would be
        // shaded over it again.
        const float distance = Distance(bounds.Center(), eye);
        const float error = unseenError * renderer->coarseness;
        for (size_t part = 0; part < renderer->materials.size(); ++part) {
            const Material* material = renderer->materials[part].get();
            if (!material || (isForShadows && material->blend != Blend::Opaque)) continue;
            items.push_back(
                {drawing,
                 material,
                 part,
                 {material->queue, material->queue > RenderQueue::Sky ? -distance : distance},
                 error * (hasPerspective ? gap : 1),
                 hasPerspective ? error : 0,
                 renderer->maxDistance,
                 bounds,
                 Print().Add(renderer).Add(part).Value()});
        }
    }
}

bool ScenePainter::MaySee(const Drawing& drawing) const {
    // The copies are culled one by one as they are drawn, and bones bend the mesh out of its box.
    if (!drawing.bones.empty() || !drawing.instances.empty()) return true;
    return frustum.MaySee(drawing.mesh->GetBounds(), drawing.toWorld);
}

uint64_t ScenePainter::SetFrameUniforms(const SceneView& view, const Matrix4& worldToShadow) {
    const Handle<Light> sun = Light::Instance();
    const bool isLit = sun && sun->IsActiveAndEnabled();
    const RenderSettings& settings = renderSettings;
    const FrameUniforms uniforms{
        view.WorldToClip(),
        Compose(kZero, view.from.rotation,
                {1 / view.projection[0][0], 1 / view.projection[1][1], 1}),
        worldToShadow,
        {view.from.position, 0},
        {isLit ? -sun->GetNode().Forward() : kUp, 0},
        isLit ? Linear(sun->color) * sun->intensity : Vector4(),
        Linear(settings.ambientSky),
        Linear(settings.ambientEquator),
        Linear(settings.ambientGround),
        Linear(settings.fogColor, settings.fog ? settings.fogDensity : kHazeDensity),
    };
    Upload(GL_UNIFORM_BUFFER, frameUniforms, std::span(&uniforms, 1));
    return Print().Add(uniforms).Value();
}

void ScenePainter::Draw(const Item& item, unsigned features) {
    const Drawing& drawing = item.drawing;
    const bool isInstanced = !drawing.instances.empty();
    if (isInstanced) features |= kInstanced;
    if (!drawing.bones.empty()) features |= kSkinned;
    const GlProgram* program = shaders.Use(*item.material, features);
    const GlMesh& mesh = assets.Bind(*drawing.mesh);
    if (!program) return;

    glUniformMatrix4fv(program->toWorld, 1, GL_FALSE, &drawing.toWorld[0][0]);
    if (features & kSkinned) {
        glUniformMatrix4fv(program->bones, static_cast<GLsizei>(drawing.bones.size()), GL_FALSE,
                           &drawing.bones[0][0][0]);
    }
    const bool isMirrored = glm::determinant(glm::mat3(drawing.toWorld)) < 0;
    glFrontFace(isMirrored == isUpsideDown ? GL_CW : GL_CCW);
    ChooseLevels(item, mesh, /*isForShadows=*/item.material == &kDepthOnly);
    if (!isInstanced) return DrawPart(*instancesInView.front().level, item.part, 1);

    if (instancesInView.empty()) return;
    // Each level is one call.
    std::ranges::sort(instancesInView, {}, &InstanceInView::level);
    instanceMatrices.clear();
    for (const InstanceInView& instance : instancesInView)
        instanceMatrices.push_back(instance.placement);
    Upload(GL_ARRAY_BUFFER, instanceBuffer, std::span(instanceMatrices));
    for (size_t first = 0, end = 0; first < instancesInView.size(); first = end) {
        const DetailLevel* shared = instancesInView[first].level;
        while (end < instancesInView.size() && instancesInView[end].level == shared) ++end;
        BindInstances(first);
        DrawPart(*shared, item.part, end - first);
    }
}

void ScenePainter::ChooseLevels(const Item& item, const GlMesh& mesh, bool isForShadows) {
    const Drawing& drawing = item.drawing;
    const auto level = [&](float error, const Matrix4& placement) {
        return &mesh.LevelWithin(error / LargestScale(placement), isForShadows);
    };
    instancesInView.clear();
    if (drawing.instances.empty()) {
        instancesInView.push_back({level(item.unseenError, drawing.toWorld), Matrix4(1)});
        return;
    }
    // Each copy gets the level that its own distance allows.
    for (const Matrix4& instance : drawing.instances) {
        const Matrix4 placement = drawing.toWorld * instance;
        const Bounds bounds = drawing.mesh->GetBounds().Transformed(placement);
        const float gap = Gap(eye, bounds);
        if (!frustum.MaySee(bounds) || gap > item.maxDistance) continue;
        const float error = item.errorPerMetre > 0 ? item.errorPerMetre * gap : item.unseenError;
        instancesInView.push_back({level(error, placement), instance});
    }
}

void ScenePainter::DrawPart(const DetailLevel& level, size_t part, size_t copies) {
    const std::vector<uint32_t>& borders = level.partBorders;
    if (part + 1 >= borders.size()) return;
    const size_t count = borders[part + 1] - borders[part];
    DrawIndices(borders[part], count, copies);
    statistics.triangles += static_cast<int64_t>(count / 3 * copies);
}

void ScenePainter::BindInstances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint column = 0; column < 4; ++column) {
        SetAttribute(kInstanceAttribute + column, 4, GL_FLOAT, sizeof(Matrix4),
                     (first * 4 + column) * sizeof(Vector4));
        glVertexAttribDivisor(kInstanceAttribute + column, 1);
    }
}

}  // namespace quib
