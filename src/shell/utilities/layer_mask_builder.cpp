/*
 * Folds a list of layer numbers into one bit mask, which the constructor keeps or inverts and the
 * static calls add to or take from an existing mask. Lists of names become numbers first.
 */
#include "shell/utilities/layer_mask_builder.h"

#include <fmt/core.h>

namespace quib {
namespace {

constexpr int kEveryLayer = -1;

LayerMask MaskOfList(const LayerMaskBuilder::Numbers& numbers) {
    LayerMask mask = 0;
    for (const int number : numbers) {
        // Ends the loop at once, since nothing later could add to it: {3, -1} gives all layers.
        if (number == kEveryLayer) return kAllLayers;
        if (number >= 0 && number < kLayerCount) mask |= MaskOf(number);
    }
    return mask;
}

}  // namespace

// An empty list gives 0 if allow is set, and otherwise a mask with every bit set.
LayerMaskBuilder::LayerMaskBuilder(bool allow, const Numbers& numbers)
    : layerMask(allow ? MaskOfList(numbers) : ~MaskOfList(numbers)) {}

void LayerMaskBuilder::AllowLayerOn(LayerMask& mask, const Numbers& numbers) {
    mask |= MaskOfList(numbers);
}

void LayerMaskBuilder::IgnoreLayerOn(LayerMask& mask, const Numbers& numbers) {
    mask &= ~MaskOfList(numbers);
}

LayerMaskBuilder::Numbers LayerMaskBuilder::NamesToNumbers(const Names& names) {
    Numbers numbers;
    for (const std::string& name : names) numbers.push_back(Layer::FromName(name));
    return numbers;
}

LayerMaskBuilder::Names LayerMaskBuilder::NumbersToNames(const Numbers& numbers) {
    Names names;
    for (const int number : numbers) names.emplace_back(Layer::NameOf(number));
    return names;
}

std::string LayerMaskBuilder::BinaryFormat(LayerMask mask) {
    return fmt::format("{:b}", mask);
}

}  // namespace quib
