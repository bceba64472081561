/*
 * Places the guiding arrow over a gate and sends it on to the next with the node's position tween.
 * Fly sets the flag that makes LateUpdate look for ground under the moving arrow, and the tween's
 * finish handler clears it.
 */
#include "objectives/guidance/next_gate_arrow.h"

#include "platform/physics/casts.h"
#include "platform/ui/tween.h"

namespace quib {
namespace {

constexpr Vector3 kOverGate{0, 5, 0};
constexpr float kSpeed = 60;  // m/s.

}  // namespace

void NextGateArrow::Appear(const Node& gate, const Node& towards) {
    GetNode().SetPose(gate.Position() + kOverGate,
                      LookRotation(towards.Position() - gate.Position()));
    GetNode().SetActive(true);
}

void NextGateArrow::Fly(const Node& passed, const Node& next, const Handle<Node>& gateAfter,
                        bool hasArrival) {
    TweenPosition& flight = *GetComponent<TweenPosition>();
    flight.from = GetNode().Position();
    flight.to = next.Position() + kOverGate;
    // Timed by the distance between the gates, not from the arrow itself: 120 m takes 2 s.
    flight.duration = Distance(passed.Position(), next.Position()) / kSpeed;
    // Without this, an earlier flight's arrival handler would also run at the end of this one.
    flight.onFinished.Clear();
    if (hasArrival)
        flight.onFinished.Subscribe(this, [this, gateAfter] {
            StopRayCast();
            gateAfter ? GetNode().LookAt(gateAfter->Position()) : GetNode().SetActive(false);
        });
    StartRayCast();
    flight.Restart();
}

void NextGateArrow::LateUpdate() {
    constexpr float kReach = 1000;
    if (!shouldRayCast) return;
    if (const auto ground = Physics::Raycast(GetNode().Position() + kUp * kReach, -kUp, kReach,
                                             mask, Triggers::Ignore)) {
        GetNode().SetPosition(ground->point + kUp);
    }
}

}  // namespace quib
