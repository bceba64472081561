/// A gate of a timed race or a challenge.
///
/// A circle gate has its trigger on its own node and is passed when the truck's front touches it.
/// A gate of two posts has a trigger before and one behind them, and is passed when both ends of
/// the truck have crossed the first and then the second. The first material of its renderer shows
/// its state. A start gate also carries a sign with the course's number and what it pays.
#pragma once

#include <memory>
#include <string_view>

#include "objectives/objective_state.h"
#include "platform/scene/node.h"

namespace quib {

class Material;
class WorldLabel;

class GateObjective : public Component {
public:
    /// How far one end of the truck has got through the posts.
    enum class GateState { Idle, FrontHit, BackHit };

    const ObjectiveType gateType;
    int groupID = 1;  ///< The course's number within its kind and world, from 1.
    int gateID = 1;   ///< The gate's place in its course, from 1.
    bool isStart = false;
    bool isFinish = false;
    Handle<Node> leftPost;  ///< These four are empty on a circle gate.
    Handle<Node> rightPost;
    Handle<Node> gateTriggerFront;
    Handle<Node> gateTriggerBack;

    GateState frontState = GateState::Idle;
    GateState rearState = GateState::Idle;
    Handle<Node> startIcon;  ///< Both are found when a start gate wakes.
    Handle<WorldLabel> moneyValueLabel;

    bool IsTimed() const { return gateType == ObjectiveType::TimedGate; }
    /// The share of its value that the course still pays.
    float Multiplier() const;
    /// What the gate pays now, before the player's earnings multiplier.
    virtual int GetMoney() const = 0;
    void Complete() const;
    /// Writes what the whole course pays on the sign, once the world has loaded.
    void SetMoneyValueLabel();

    /// Between runs only a start gate shows, in the colour of its course's state.
    void Rest();
    /// With its sign, which a run hides. A hidden gate can still be driven through.
    void SetVisible(bool isVisible);
    void JoinRun();
    void ShowAsNext();
    void ShowAsWaiting();

    void Awake() override;

protected:
    explicit GateObjective(ObjectiveType type) : gateType(type) {}

    /// What the whole course is worth while it is new.
    virtual int CourseValue() const = 0;
    Handle<WorldLabel> FindLabel(std::string_view name) const;

private:
    ObjectiveState::ObjectiveStates State() const;
    Routine SetMoneyValueLabelIE();
    void Paint(std::shared_ptr<Material> material);
};

}  // namespace quib
