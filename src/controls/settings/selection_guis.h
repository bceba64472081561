/// The five selectors of the control settings. Each steps through the options of one field of
/// ControlSettings, shows the option with its on-screen controls, applies it and saves it at once.
#pragma once

#include <vector>

#include "controls/control_settings.h"
#include "platform/scene/singleton.h"

namespace quib {

class ControlSelectionGUI : public Component {
public:
    std::vector<Handle<Node>> menuSelections;  ///< One for each option, shown while it is chosen.
    std::vector<Handle<Node>> controls;        ///< By option; may be shorter, and have gaps.

    /// Shows and applies the saved option.
    void Init();
    void Increment() { Step(1); }
    void Decrement() { Step(-1); }
    /// Applies the option as soon as there is a truck.
    Routine ApplyIE();

    void Start() override { Init(); }

private:
    virtual int Load(const ControlSettings& settings) const = 0;
    virtual void Save(ControlSettings settings, int option) const = 0;
    virtual void Apply(int option) = 0;
    /// Shows the hints of the option's on-screen controls and hides the others'; part of
    /// applying it, at set-up too.
    virtual void Explain(int /*option*/) {}

    void Step(int direction);
    void ShowAndApply();

    int index = 0;
};

class SteeringSelectionGUI final : public Singleton<SteeringSelectionGUI, ControlSelectionGUI> {
    int Load(const ControlSettings& settings) const override { return settings.steeringIndex; }
    void Save(ControlSettings settings, int option) const override { settings.SetSteering(option); }
    void Apply(int option) override;
    void Explain(int option) override;
};

class ThrottleSelectionGUI final : public ControlSelectionGUI {
    int Load(const ControlSettings& settings) const override { return settings.throttleIndex; }
    void Save(ControlSettings settings, int option) const override { settings.SetThrottle(option); }
    void Apply(int option) override;
    void Explain(int option) override;
};

class ReverseSelectionGUI final : public Singleton<ReverseSelectionGUI, ControlSelectionGUI> {
    int Load(const ControlSettings& settings) const override { return settings.reverseIndex; }
    void Save(ControlSettings settings, int option) const override { settings.SetReverse(option); }
    void Apply(int option) override;
};

class EBrakeSelectionGUI final : public ControlSelectionGUI {
    int Load(const ControlSettings& settings) const override { return settings.ebrakeIndex; }
    void Save(ControlSettings settings, int option) const override { settings.SetEbrake(option); }
    void Apply(int option) override;
};

class ShiftingSelectionGUI final : public Singleton<ShiftingSelectionGUI, ControlSelectionGUI> {
    int Load(const ControlSettings& settings) const override { return settings.shiftingIndex; }
    void Save(ControlSettings settings, int option) const override { settings.SetShifting(option); }
    void Apply(int option) override;
};

}  // namespace quib
