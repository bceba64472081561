// The driving actions in the input system's asset format, as a designer would write them.
#include "controls/vosk_controls.h"

namespace quib {

// Defines one JSON text holding a single action map, its actions and the gamepad and keyboard
// controls bound to them. A binding finds its action by the name in its "action" field, so
// renaming an action means changing each binding that names it. The parts of a 1DAxis composite
// follow their composite entry directly, and that order ties them to it: dpad/left and dpad/right
// belong to "D-pad", the arrow keys to "Keyboard". Some controls serve several actions:
// leftShoulder triggers both Camera and CameraRotateMode, where the latter has a Hold interaction,
// and rightStick/x feeds CameraRotateX and WinchCursorX.
const std::string_view VoskControls::kAssetJson = R"json({
    "name": "VoskControls",
    "maps": [
        {
            "name": "Gameplay",
            "id": "5a17e000-0000-0000-0000-000000000001",
            "actions": [
                {"name": "Throttle", "type": "Value", "id": "5a17e000-0000-0000-0000-000000000002", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "Brake", "type": "Value", "id": "5a17e000-0000-0000-0000-000000000003", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "Steer", "type": "Value", "id": "5a17e000-0000-0000-0000-000000000004", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "Camera", "type": "Button", "id": "5a17e000-0000-0000-0000-000000000005", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "CameraRotateMode", "type": "Button", "id": "5a17e000-0000-0000-0000-000000000006", "expectedControlType": "Button", "processors": "", "interactions": "Hold"},
                {"name": "CameraRotateX", "type": "Value", "id": "5a17e000-0000-0000-0000-000000000007", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "CameraRotateY", "type": "Value", "id": "5a17e000-0000-0000-0000-000000000008", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "WinchCursorX", "type": "Value", "id": "5a17e000-0000-0000-0000-000000000009", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "WinchCursorY", "type": "Value", "id": "5a17e000-0000-0000-0000-00000000000a", "expectedControlType": "Axis", "processors": "", "interactions": ""},
                {"name": "Winch", "type": "Button", "id": "5a17e000-0000-0000-0000-00000000000b", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "ShiftDown", "type": "Button", "id": "5a17e000-0000-0000-0000-00000000000c", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "ShiftUp", "type": "Button", "id": "5a17e000-0000-0000-0000-00000000000d", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "Handbrake", "type": "Button", "id": "5a17e000-0000-0000-0000-00000000000e", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "Flip", "type": "Button", "id": "5a17e000-0000-0000-0000-00000000000f", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "Menu", "type": "Button", "id": "5a17e000-0000-0000-0000-000000000010", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "DiffRange", "type": "Button", "id": "5a17e000-0000-0000-0000-000000000011", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "DiffLock", "type": "Button", "id": "5a17e000-0000-0000-0000-000000000012", "expectedControlType": "Button", "processors": "", "interactions": ""},
                {"name": "Map", "type": "Button", "id": "5a17e000-0000-0000-0000-000000000013", "expectedControlType": "Button", "processors": "", "interactions": ""}
            ],
            "bindings": [
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000014", "path": "<Gamepad>/rightTrigger", "interactions": "", "processors": "", "groups": "", "action": "Throttle", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000015", "path": "<Gamepad>/buttonWest", "interactions": "", "processors": "", "groups": "", "action": "Throttle", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000016", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "", "action": "Throttle", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000017", "path": "<Gamepad>/leftTrigger", "interactions": "", "processors": "", "groups": "", "action": "Brake", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000018", "path": "<Gamepad>/buttonSouth", "interactions": "", "processors": "", "groups": "", "action": "Brake", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000019", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "", "action": "Brake", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000001a", "path": "<Gamepad>/leftStick/x", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": false, "isPartOfComposite": false},
                {"name": "D-pad", "id": "5a17e000-0000-0000-0000-00000000001b", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": true, "isPartOfComposite": false},
                {"name": "negative", "id": "5a17e000-0000-0000-0000-00000000001c", "path": "<Gamepad>/dpad/left", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": false, "isPartOfComposite": true},
                {"name": "positive", "id": "5a17e000-0000-0000-0000-00000000001d", "path": "<Gamepad>/dpad/right", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": false, "isPartOfComposite": true},
                {"name": "Keyboard", "id": "5a17e000-0000-0000-0000-00000000001e", "path": "1DAxis", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": true, "isPartOfComposite": false},
                {"name": "negative", "id": "5a17e000-0000-0000-0000-00000000001f", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": false, "isPartOfComposite": true},
                {"name": "positive", "id": "5a17e000-0000-0000-0000-000000000020", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "", "action": "Steer", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000021", "path": "<Gamepad>/leftShoulder", "interactions": "", "processors": "", "groups": "", "action": "Camera", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000022", "path": "<Gamepad>/buttonEast", "interactions": "", "processors": "", "groups": "", "action": "Handbrake", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000023", "path": "<Gamepad>/rightShoulder", "interactions": "", "processors": "", "groups": "", "action": "Flip", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000024", "path": "<Keyboard>/backspace", "interactions": "", "processors": "", "groups": "", "action": "Flip", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000025", "path": "<Gamepad>/start", "interactions": "", "processors": "", "groups": "", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000026", "path": "<Gamepad>/dpad/up", "interactions": "", "processors": "", "groups": "", "action": "DiffRange", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000027", "path": "<Gamepad>/dpad/down", "interactions": "", "processors": "", "groups": "", "action": "DiffLock", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000028", "path": "<Gamepad>/leftShoulder", "interactions": "", "processors": "", "groups": "", "action": "CameraRotateMode", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000029", "path": "<Gamepad>/rightStick/x", "interactions": "", "processors": "", "groups": "", "action": "CameraRotateX", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000002a", "path": "<Gamepad>/rightStickPress", "interactions": "", "processors": "", "groups": "", "action": "Winch", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000002b", "path": "<Gamepad>/select", "interactions": "", "processors": "", "groups": "", "action": "Map", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000002c", "path": "<Gamepad>/rightStick/y", "interactions": "", "processors": "", "groups": "", "action": "CameraRotateY", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000002d", "path": "<Gamepad>/rightStick/x", "interactions": "", "processors": "", "groups": "", "action": "WinchCursorX", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000002e", "path": "<Gamepad>/rightStick/y", "interactions": "", "processors": "", "groups": "", "action": "WinchCursorY", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-00000000002f", "path": "<Gamepad>/rightStick/up", "interactions": "", "processors": "", "groups": "", "action": "ShiftUp", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5a17e000-0000-0000-0000-000000000030", "path": "<Gamepad>/rightStick/down", "interactions": "", "processors": "", "groups": "", "action": "ShiftDown", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": []
})json";

}  // namespace quib
