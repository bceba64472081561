/// The suspension screen, which shows one axle at a time. Type, lift and width go through the cart.
/// Spring and damping are free, and are saved when the finger leaves the slider; on a type that is
/// only being tried they wait for checkout, so that a cancel finds the old tuning untouched.
#pragma once

#include "garage/screens/option_arrows.h"
#include "platform/scene/singleton.h"
#include "truck/truck_options.h"

namespace quib {

class UISlider;
class UISprite;

class SuspensionSelectionGUI : public Singleton<SuspensionSelectionGUI> {
public:
    struct Tuner {
        Handle<UISlider> slider;
        Handle<UILabel> label;
    };
    struct Suspension {
        OptionArrows type;
        OptionArrows lift;
        OptionArrows width;
        Tuner spring;
        Tuner damp;
    };

    Handle<UIButton> front;
    Handle<UIButton> rear;
    Handle<UISprite> frontSprite;  ///< That of the axle shown pulses, and the other is white.
    Handle<UISprite> rearSprite;
    Handle<Node> axleMarker;  ///< Moves onto the button of the axle shown.
    Suspension controls;
    Handle<Node> suspensionTypeControls;  ///< Hidden for an axle that has only one type.
    int colorChangeSpeed = 10;            ///< Runs between black and white per second.

    FrontOrRear frontOrRear = FrontOrRear::Front;  ///< The axle shown.

    void ShowAxle(FrontOrRear end);
    /// Fills every control from the selected truck's axle.
    void SetSliders();
    /// Lets the truck fall on the starting point, so that it settles anew.
    static void Drop();

    void Awake() override;
    void OnEnable() override { SetSliders(); }
    void Update() override;

private:
    using Tune = void (TruckMainMaster::*)(TruckMainSlave&, float, FrontOrRear);

    void BindArrows();
    void BindTuner(const Tuner& tuner, Tune tune);
    void FinishTuning();
    bool IsFront() const { return frontOrRear == FrontOrRear::Front; }
};

}  // namespace quib
