/*
 * Holds two mergers that run on request and a brush that runs while there is touch input. Each
 * merger clears its flag before it starts, so one request gives one run, even if there turns out
 * to be nothing to merge. The brush sends a ray from the pointer into the scene, turns the point
 * it hits into a texture coordinate, and blackens one texel there.
 */
#include "workshop/props/scene_tools.h"

#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace quib {
namespace {

/// At the point of a mesh's surface that is nearest to `point`, which lies on or just off it.
std::optional<Vector2> TextureCoordinates(const MeshData& mesh, Vector3 point) {
    // Rounding can put a point on an edge shared by two triangles slightly outside both. The slack
    // lets it still count as inside.
    constexpr float kEdgeSlack = -1e-4f;
    std::optional<Vector2> uv;
    float nearest = kInfinity;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vector3 toB = b.position - a.position;
        const Vector3 toC = c.position - a.position;
        // Along the two edges, and off the plane.
        const Vector3 at =
            glm::inverse(glm::mat3(toB, toC, Normalize(Cross(toB, toC)))) * (point - a.position);
        // Inside the triangle, both edge weights and what they leave of 1 are not negative: 0.25
        // and 0.5 leave 0.25. Where several triangles qualify, the one whose plane is closest
        // wins.
        if (std::min({at.x, at.y, 1 - at.x - at.y}) >= kEdgeSlack && std::abs(at.z) < nearest) {
            nearest = std::abs(at.z);
            uv = a.uv + (b.uv - a.uv) * at.x + (c.uv - a.uv) * at.y;
        }
    }
    return uv;
}

/// `uv` of the surface, which the material repeats `tiling` times across it.
void Blacken(Texture& texture, Vector2 uv, Vector2 tiling) {
    const glm::ivec2 size(texture.Width(), texture.Height());
    const glm::ivec2 pixel(glm::floor(uv * tiling * Vector2(size)));
    // The remainder of a negative number is negative in C++, hence the second step: for a width of
    // 48, -1 becomes 47. A coordinate of 0.75 with a tiling of 2 gives pixel 72, which wraps to
    // 24.
    const glm::ivec2 wrapped = (pixel % size + size) % size;
    // Read before the texel is overwritten, so the log shows its former brightness.
    const float grey =
        Dot(texture.GetImage().At(wrapped.x, wrapped.y).Rgb(), Vector3(0.299f, 0.587f, 0.114f));
    texture.Edit().Set(wrapped.x, wrapped.y, kBlack);
    Log::Info("{}  {}  {}", pixel.x, pixel.y, grey / 2);
}

}  // namespace

void MoveCollidersToSingleObject::Update() {
    if (!std::exchange(start, false)) return;
    for (const Handle<Node>& source : Scenes::FindTagged("ToBeBaked")) {
        const Handle<SphereCollider> sphere = source->GetComponent<SphereCollider>();
        if (!sphere) continue;
        // The source colliders are left as they are. Only the x scale is applied to the radius, so
        // the scale has to be uniform.
        GetNode()
            .AddComponent<SphereCollider>()
            .SetRadius(sphere->Radius() * source->LocalScale().x)
            .SetCenter(sphere->Center() + source->LocalPosition())
            .material = mat;
    }
}

void CombineSkinnedMeshes::Update() {
    if (!std::exchange(combine, false)) return;
    if (meshFilters.empty()) meshFilters = GetNode().GetComponentsInChildren<MeshRenderer>();
    if (meshFilters.empty()) return;
    if (!material) material = meshFilters.front()->materials.at(0);

    MeshData whole;
    std::vector<Handle<Node>> bones;
    for (const Handle<MeshRenderer>& part : meshFilters) {
        // Goes through world space into this node's space, so that parts from different depths of
        // the hierarchy fit together.
        whole.Append(part->mesh->Data(), GetNode().WorldToLocal() * part->GetNode().LocalToWorld());
        // Growing the list fills only the new entries, so just the vertices appended now get this
        // part's bone index. The bone itself must be added afterwards: the first part gets index
        // 0, the second 1.
        whole.skin.resize(whole.vertices.size(), {.bones = Vector4(bones.size(), 0, 0, 0)});
        bones.emplace_back(part->GetNode());
    }
    auto& skinned = GetNode().AddComponent<SkinnedMeshRenderer>();
    skinned.Bind(std::move(bones));
    skinned.materials = {material};
    skinned.mesh = std::make_shared<Mesh>(std::move(whole));
    // Otherwise each part would be drawn twice. Only the renderers go off, since the nodes serve
    // as bones.
    for (const Handle<MeshRenderer>& part : meshFilters) part->SetEnabled(false);
}

void PaintTexture::Update() {
    if (Input::Touches().empty()) return;
    const Camera& camera = *Camera::Main();
    const Ray ray = camera.ScreenPointToRay(Input::MousePosition());
    const std::optional<RaycastHit> hit =
        Physics::Raycast(ray.origin, ray.direction, camera.farClipPlane);
    if (!hit || !hit->collider.As<MeshCollider>()) return;
    const Handle<MeshRenderer> renderer = hit->collider->GetComponent<MeshRenderer>();
    if (!renderer || renderer->materials.empty()) return;
    const Material& material = renderer->GetMaterial();
    const auto texture = material.Get<std::shared_ptr<Texture>>("_MainTex");
    const std::optional<Vector2> uv = TextureCoordinates(
        renderer->mesh->Data(), renderer->GetNode().InverseTransformPoint(hit->point));
    if (texture && uv) Blacken(*texture, *uv, material.TextureScale());
}

}  // namespace quib
