/*
 * Turns a truck's description into bytes and back. Read and GetByteArray both go through
 * VisitBytes, which alone fixes the order of the bytes, and differ only in the visitors they pass.
 * Part numbers travel apart from the bytes, as shorts.
 */
#include "truck/network/multiplayer_truck_attributes.h"

namespace quib {
namespace {

constexpr float kFullByte = 255;

/// Hands each value to the visitor for its kind, in the order of the bytes.
void VisitBytes(auto& truck, auto index, auto channel, auto amount, auto flag) {
    auto& [frontType, rearType, frontLift, rearLift, frontWidth, rearWidth] = truck.suspension;
    auto& [tireWidth, tireHeight, rimSize, rimType, tireType] = truck.wheels;
    auto& [frontSpring, rearSpring, frontDamp, rearDamp] = truck.tuning;

    // Changing this order changes the format, so both players need the same one.
    for (auto* value : {&truck.truckID, &frontWidth, &frontLift, &frontType, &rearWidth, &rearLift,
                        &rearType, &tireWidth, &tireHeight, &rimSize, &tireType, &rimType}) {
        index(*value);
    }
    for (auto& color : truck.colors) {
        for (auto* value : {&color.r, &color.g, &color.b}) channel(*value);
    }
    for (auto* value : {&frontSpring, &rearSpring, &frontDamp, &rearDamp}) amount(*value);
    flag(truck.isInMainMenu);
}

}  // namespace

std::optional<MultiplayerTruckAttributes> MultiplayerTruckAttributes::Read(
    std::span<const uint8_t> bytes, std::span<const int16_t> partNumbers) {
    // Checked once here, because the visitors advance `next` without looking for the end: 12
    // indices, 21 colour bytes, 4 amounts and a flag make 38.
    if (bytes.size() < kByteCount) return {};
    MultiplayerTruckAttributes truck{.parts = {partNumbers.begin(), partNumbers.end()}};
    auto next = bytes.begin();
    const auto whole = [&](auto& value) { value = *next++; };
    const auto share = [&](float& value) { value = *next++ / kFullByte; };
    VisitBytes(truck, whole, share, share, whole);
    return truck;
}

std::vector<uint8_t> MultiplayerTruckAttributes::GetByteArray() const {
    std::vector<uint8_t> bytes;
    // Keeps the low byte only, so 300 would be sent as 44.
    const auto whole = [&](int value) { bytes.push_back(static_cast<uint8_t>(value)); };
    const auto rounded = [&](float value) { whole(RoundToInt(Clamp01(value) * kFullByte)); };
    // Tuning is cut where colours are rounded: 0.5 is 127.5 of 255, sent as 127 here and as 128
    // for a colour.
    const auto truncated = [&](float value) { whole(FloorToInt(Clamp01(value) * kFullByte)); };
    VisitBytes(*this, whole, rounded, truncated, whole);
    return bytes;
}

}  // namespace quib
