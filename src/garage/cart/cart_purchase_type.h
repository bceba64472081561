/// The kinds of thing that the garage sells, and the five groups in which the cart shows them.
#pragma once

#include <array>

namespace quib {

enum class CartPurchaseType {
    Truck,
    PartsBody,
    PartsFrontBumper,
    PartsRearBumper,
    PartsMirror,
    PartsFrontFender,
    PartsRearFender,
    PartsSlider,
    PartsBed,
    PartsHood,
    PartsDriver,
    Power,
    Traction,
    Brakes,
    SuspensionFrontType,
    SuspensionFrontWidth,
    SuspensionFrontHeight,
    SuspensionRearType,
    SuspensionRearWidth,
    SuspensionRearHeight,
    TireType,
    TireWidth,
    TireHeight,
    RimType,
    RimHeight,
    Paint,
};

enum class PurchaseCategory { Powertrain, Suspension, Parts, Paint, Tires };

inline constexpr std::array kPurchaseCategories{
    PurchaseCategory::Powertrain, PurchaseCategory::Suspension, PurchaseCategory::Parts,
    PurchaseCategory::Paint, PurchaseCategory::Tires};

/// The option of every item that is not a suspension's width or lift.
inline constexpr int kNoOption = -1;

constexpr PurchaseCategory GetItemCategory(CartPurchaseType type) {
    using enum CartPurchaseType;
    if (type >= PartsBody && type <= PartsDriver) return PurchaseCategory::Parts;
    if (type >= Power && type <= Brakes) return PurchaseCategory::Powertrain;
    if (type >= SuspensionFrontType && type <= SuspensionRearHeight)
        return PurchaseCategory::Suspension;
    return type == Paint ? PurchaseCategory::Paint : PurchaseCategory::Tires;
}

}  // namespace quib
