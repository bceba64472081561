/// Builds layer masks from lists of layers. In a list -1 stands for all layers, as does a name that
/// no layer has, and other numbers outside 0..31 are ignored.
#pragma once

#include <string>
#include <vector>

#include "platform/layers.h"

namespace quib {

class LayerMaskBuilder {
public:
    using Numbers = std::vector<int>;
    using Names = std::vector<std::string>;

    LayerMask layerMask = 0;

    LayerMaskBuilder(LayerMask mask = 0) : layerMask(mask) {}
    /// Only these layers, or all but these.
    LayerMaskBuilder(bool allow, const Numbers& numbers);
    LayerMaskBuilder(bool allow, const Names& names)
        : LayerMaskBuilder(allow, NamesToNumbers(names)) {}
    operator LayerMask() const { return layerMask; }

    void Allow(const Numbers& numbers) { AllowLayerOn(layerMask, numbers); }
    void Allow(const Names& names) { Allow(NamesToNumbers(names)); }
    void Ignore(const Numbers& numbers) { IgnoreLayerOn(layerMask, numbers); }
    void Ignore(const Names& names) { Ignore(NamesToNumbers(names)); }
    void AllowSameLayersAs(LayerMask other) { AllowSameLayersAs(layerMask, other); }
    void IgnoreSameLayerAs(LayerMask other) { IgnoreSameLayersAs(layerMask, other); }
    std::string BinaryFormat() const { return BinaryFormat(layerMask); }

    static LayerMask LayerMaskFromAllowed(const Numbers& numbers) {
        return LayerMaskBuilder(true, numbers);
    }
    static LayerMask LayerMaskFromAllowed(const Names& names) {
        return LayerMaskBuilder(true, names);
    }
    static LayerMask LayerMaskFromIgnored(const Numbers& numbers) {
        return LayerMaskBuilder(false, numbers);
    }
    static LayerMask LayerMaskFromIgnored(const Names& names) {
        return LayerMaskBuilder(false, names);
    }
    static void AllowLayerOn(LayerMask& mask, const Numbers& numbers);
    static void IgnoreLayerOn(LayerMask& mask, const Numbers& numbers);
    /// Also lets through what the other lets through.
    static void AllowSameLayersAs(LayerMask& mask, LayerMask other) { mask |= other; }
    /// Also keeps out what the other keeps out.
    static void IgnoreSameLayersAs(LayerMask& mask, LayerMask other) { mask &= other; }

    static Numbers NamesToNumbers(const Names& names);
    static Names NumbersToNames(const Numbers& numbers);
    /// Without leading zeros.
    static std::string BinaryFormat(LayerMask mask);
};

}  // namespace quib
