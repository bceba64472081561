/// The sheet metal below the windows, and the measurements that everything else is fitted to.
///
/// The wall is a row of upright columns around the plan, each from the lower edge (which rises over
/// the wheels) to the belt line, where it rolls inwards. The bonnet, the wells of cab and bed, and
/// the underside span from those columns to the middle.
#pragma once

#include "content/trucks/body/body_design.h"
#include "content/trucks/coatings.h"

namespace quib {

class Hull {
public:
    const BodyDesign design;

    explicit Hull(BodyDesign design);

    /// All of it, painted.
    Shape Build() const;

    float HalfWidth(float z) const { return HeightAt(design.plan, z); }
    /// At its widest.
    float HalfWidth() const;
    float Belt(float z) const { return HeightAt(design.belt, z); }
    /// On the outside of the right wall.
    Vector3 Side(float z, float y) const {
        return {HalfWidth(z) + HeightAt(design.section, y), y, z};
    }
    /// On top of the bonnet.
    Vector3 Deck(float x, float z) const;
    /// X of the inner wall of the wheel wells.
    float Core(float z) const;
    /// The edge of the arch over the axle at `z`, from back to front.
    Outline Arch(float z) const;

    /// Bends something drawn on a flat nose around the real one.
    Shape OnNose(Shape flat) const;
    /// The piece of the right wall inside a convex outline of (z, y), lifted just clear of it.
    Shape SideDecal(const Outline& convex, float lift = kDecalLift) const;
    /// The same on the bonnet, for an outline of (x, z).
    Shape BonnetDecal(const Outline& convex, float lift = kDecalLift) const;
    /// A dark line along the right wall.
    Shape SideSeam(const Outline& line, float width = kSeamWidth) const;

    static constexpr float kDecalLift = 0.002f;
    static constexpr float kSeamWidth = 0.014f;

private:
    struct Column {
        Vector2 foot;  ///< (x, z).
        Vector2 outward;

        Vector3 At(float y, float inset = 0) const {
            return Lift(foot - outward * inset, Axis::Y, y);
        }
    };

    Outline LowerEdge() const;
    std::vector<Column> Columns() const;
    Vector3 Bend(Vector3 point) const;
    Vector3 Swell(Vector3 point) const;
    float Crown(float across, float z) const;
    Vector3 Rim(const Column& column) const;
    Shape Wall() const;
    Shape Bonnet() const;
    Shape Well() const;
    Shape Underside() const;

    Outline lowerEdge;  ///< (z, y).
    std::vector<Column> columns;
    Shape wall;  ///< The right half.
    Shape bonnet;
};

}  // namespace quib
