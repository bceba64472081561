/*
 * Builds the driving actions from the asset text and passes their phases to a single receiver. The
 * constructor reads the asset, looks up each action by name and subscribes a forwarder to it. The
 * pointers it keeps lead into the deques of m_Asset, so no map or action may be removed while the
 * object lives. The order of the handler table is also the numbering that the accessors of
 * GameplayActions use.
 */
#include "controls/vosk_controls.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quib {
namespace {

using Actions = VoskControls::IGameplayActions;
using Json = nlohmann::json;

/// The handlers in the order of the map's actions, by name, so that the text says which is which.
const std::pair<const char*, void (Actions::*)(const VoskControls::Context&)> kHandlers[] = {
    {"Throttle", &Actions::OnThrottle},
    {"Brake", &Actions::OnBrake},
    {"Steer", &Actions::OnSteer},
    {"Camera", &Actions::OnCamera},
    {"CameraRotateMode", &Actions::OnCameraRotateMode},
    {"CameraRotateX", &Actions::OnCameraRotateX},
    {"CameraRotateY", &Actions::OnCameraRotateY},
    {"WinchCursorX", &Actions::OnWinchCursorX},
    {"WinchCursorY", &Actions::OnWinchCursorY},
    {"Winch", &Actions::OnWinch},
    {"ShiftDown", &Actions::OnShiftDown},
    {"ShiftUp", &Actions::OnShiftUp},
    {"Handbrake", &Actions::OnHandbrake},
    {"Flip", &Actions::OnFlip},
    {"Menu", &Actions::OnMenu},
    {"DiffRange", &Actions::OnDiffRange},
    {"DiffLock", &Actions::OnDiffLock},
    {"Map", &Actions::OnMap},
};

// Only two types are known, and another one throws rather than passing for a button.
InputAction::Type TypeOf(const Json& action) {
    using enum InputAction::Type;
    const std::string type = action.at("type");
    if (type == "Value") return Value;
    if (type != "Button") throw std::invalid_argument("an action of type " + type);
    // Only the beginning is compared, so parameters may follow the word. An action without
    // interactions is a plain button.
    return action.value("interactions", "").starts_with("Hold") ? HeldButton : Button;
}

/// A 1DAxis composite is followed by its "negative" and "positive" parts.
std::vector<InputAction::Binding> BindingsOf(const Json& map, const std::string& action) {
    // A composite with the parts negative "a" and positive "b" yields one binding, with
    // negativePath "a" and path "b"; a plain entry yields one with just its path.
    std::vector<InputAction::Binding> bindings;
    for (const Json& binding : map.at("bindings")) {
        // Skipping other actions' entries first means that back() below is a binding of this
        // action.
        if (binding.at("action") != action) continue;
        if (binding.value("isComposite", false)) {
            // An empty binding, which the parts that come next fill in.
            bindings.emplace_back();
        } else if (!binding.value("isPartOfComposite", false)) {
            bindings.push_back({binding.at("path")});
        } else if (bindings.empty()) {
            throw std::invalid_argument("a part of no composite for " + action);
        } else {
            (binding.at("name") == "negative" ? bindings.back().negativePath
                                              : bindings.back().path) = binding.at("path");
        }
    }
    return bindings;
}

}  // namespace

// Fills the caller's object in place and appends to what it holds. If it throws halfway, the maps
// made so far remain.
void InputActionAsset::Read(std::string_view text, InputActionAsset& into) {
    const Json asset = Json::parse(text);
    into.name = asset.at("name");
    for (const Json& map : asset.at("maps")) {
        // The reference stays good while actions are added, as a deque does not move its elements
        // when it grows at the end.
        Map& made = into.maps.emplace_back();
        made.name = map.at("name");
        for (const Json& action : map.at("actions")) {
            const std::string name = action.at("name");
            made.actions.emplace_back(name, TypeOf(action), BindingsOf(map, name));
        }
    }
}

// Searches the maps in order and returns the first match, so a name used in two maps yields the
// earlier one.
InputAction& InputActionAsset::FindAction(std::string_view actionName) {
    for (Map& map : maps) {
        const auto found = std::ranges::find(map.actions, actionName, &InputAction::Name);
        if (found != map.actions.end()) return *found;
    }
    throw std::out_of_range(fmt::format("there is no action {}", actionName));
}

const InputActionAsset::Map& InputActionAsset::FindMap(std::string_view mapName) const {
    const auto found = std::ranges::find(maps, mapName, &Map::name);
    if (found == maps.end()) throw std::out_of_range(fmt::format("there is no map {}", mapName));
    return *found;
}

VoskControls::VoskControls() {
    // Must come first: the map and action pointers taken below lead into what is read here.
    InputActionAsset::Read(kAssetJson, m_Asset);
    m_Gameplay = &m_Asset.FindMap("Gameplay");
    for (const auto& [name, handler] : kHandlers) {
        InputAction& action = m_Asset.FindAction(name);
        // The place in this list is the index given to Action(): "Steer" is third in the table and
        // is reached as Action(2). A change in the table's order needs the same change in the
        // accessors.
        m_Gameplay_Actions.push_back(&action);
        // The receiver is looked up at each phase, not now, so SetCallbacks may come later or
        // change it, and with none the phase is dropped. The captured this ties the subscription
        // to this object's address, which the deleted copying keeps fixed.
        action.onPhase.Subscribe([this, handler](const Context& context) {
            if (receiver) (receiver->*handler)(context);
        });
    }
}

bool VoskControls::GameplayActions::enabled() const {
    // A single disabled action makes this false, so false does not mean that all are off.
    return std::ranges::all_of(m_Wrapper.m_Gameplay_Actions, &InputAction::IsEnabled);
}

// Reaches every map of the asset, also when called through GameplayActions.
void VoskControls::SetEnabled(bool enabled) {
    for (InputActionAsset::Map& map : m_Asset.maps) {
        for (InputAction& action : map.actions) action.SetEnabled(enabled);
    }
}

}  // namespace quib
