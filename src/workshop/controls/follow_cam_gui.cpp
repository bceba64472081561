/*
 * Ties each slider to one field of the truck's follow camera, in both directions: Start places the
 * slider by the field, and later moves write the field and its label. The rows must be filled
 * before Start, which reads them once.
 */
#include "workshop/controls/follow_cam_gui.h"

#include "controls/cameras/chase_cameras.h"
#include "controls/cameras/truck_cameras.h"
#include "controls/own_truck.h"
#include "platform/ui.h"

namespace quib {

void FollowCamGui::Start() {
    const auto camera =
        OwnTruckPart<TruckCameras>()->offboardCameras->Find("Follow")->GetComponent<CameraFollow>();
    for (const Row& row : rows) {
        const auto apply = [row, camera] {
            (*camera).*row.field = row.slider->Value() * row.max;
            row.label->text = fmt::format("{:.1f}", (*camera).*row.field);
        };
        // Silently, as the handler is for the user's moves. A distance of 6 with a max of 15 puts
        // the slider at 0.4; the call to apply below then fills the label.
        row.slider->SetValueSilently((*camera).*row.field / row.max);
        row.slider->onChange.Subscribe(this, apply);
        apply();
    }
}

}  // namespace quib
