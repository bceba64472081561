/// Flat strips in loose dirt, all in one mesh in world space. Sections are numbered as they come,
/// and a ring keeps the newest of them.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace quib {

class DirtGroove : public Component {
public:
    static constexpr int kNoSection = -1;

    int maxMarks = 1024;         ///< Sections in the ring.
    float markWidth = 0.275f;    ///< m.
    float groundOffset = 0.02f;  ///< A section floats this far above the surface, m.
    float depth = 0.4f;          ///< The edges are raised by this, m.
    float topWidth = 0.1f;       ///< The edges move apart along the world's X by this each, m.

    void InitSkidmarks();
    /// Goes on with the groove that ends in section `lastIndex`, and returns the new section's
    /// number. An intensity of 0 or less ends the groove.
    int AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex);

    void Awake() override { InitSkidmarks(); }
    void LateUpdate() override;

private:
    struct MarkSection {
        Vector3 pos;
        Vector3 normal;
        Vector3 posl;
        Vector3 posr;
        float intensity = 0;
        int lastIndex = kNoSection;  ///< The number of the section before.
    };

    MarkSection& Numbered(int number) { return skidmarks[number % skidmarks.size()]; }

    std::vector<MarkSection> skidmarks;
    int numMarks = 0;  ///< Ever added.
    bool updated = false;
    Handle<MeshRenderer> renderer;
};

}  // namespace quib
