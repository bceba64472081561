/// The marks that sliding tyres leave: one mesh in world space, with a quad for each section of a
/// ring, so that the oldest marks give way. It also holds the particles that all wheels share.
#pragma once

#include <memory>
#include <vector>

#include "platform/maths.h"
#include "platform/scene/singleton.h"

namespace quib {

class Material;
class Mesh;
class ParticleSystem;

class Skidmarks : public Singleton<Skidmarks> {
public:
    std::shared_ptr<Material> skidmarksMaterial;
    int MAX_MARKS = 1024;
    float MARK_WIDTH = 0.35f;          ///< m; each wheel sets its own before it adds a point.
    float GROUND_OFFSET = 0.02f;       ///< m.
    float MIN_DISTANCE = 1;            ///< Between the points of a mark, m.
    Handle<ParticleSystem> skidSmoke;  ///< All three or none.
    Handle<ParticleSystem> chunks;
    Handle<ParticleSystem> mudSplat;
    float energyMultiplier = 0.1f;  ///< Scales how long the smoke lasts.

    /// Continues the mark that ends in section `lastIndex`, or with -1 begins one, and returns
    /// where it now ends. Intensity runs from 0 to 1; a negative one ends the mark.
    int AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex);

    void Awake() override;

private:
    struct MarkSection {
        Vector3 position;
        Vector3 normal;
        Vector3 toLeftEdge;
        float intensity = 0;
        bool isFirst = true;
    };

    void WriteQuad(int index, const MarkSection& from, const MarkSection& to);

    std::vector<MarkSection> sections;
    int markIndex = 0;  ///< The next to be filled.
    std::shared_ptr<Mesh> marksMesh;
};

}  // namespace quib
