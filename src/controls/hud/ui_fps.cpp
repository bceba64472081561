/*
 * Sums the rate of each frame until an interval has passed, then publishes the mean and colours
 * the label by it.
 */
#include "controls/hud/ui_fps.h"

#include "platform/clock.h"
#include "platform/ui/widgets/label.h"

namespace quib {
namespace {

constexpr float kPoorRate = 15;
constexpr float kGoodRate = 30;
constexpr Color kPoor = Color::Hex(0xff5a52);
constexpr Color kFair = Color::Hex(0xffd84a);
constexpr Color kGood = Color::Hex(0x5fd38d);

}  // namespace

void UIfps::Update() {
    // A frame without a time step has no rate and would divide by zero.
    if (Time::RealDelta() <= 0) return;
    ++frames;
    accum += 1 / Time::RealDelta();
    elapsed += Time::RealDelta();
    if (elapsed < updateInterval) return;

    // Frames of 0.01 s and 0.03 s give (100 + 33.3) / 2 = 66.7, not 2 / 0.04 = 50.
    fps = std::exchange(accum, 0) / std::exchange(frames, 0);
    elapsed = 0;
    if (!label) return;
    label->color = fps < kPoorRate ? kPoor : fps < kGoodRate ? kFair : kGood;
    label->text = std::to_string(FloorToInt(fps));
}

}  // namespace quib
