/*
 * Moves the hint flags between the running game and one comma-separated text. Loading parses the
 * text into a TutorialStates and copies out the four flags kept here. Saving gathers these and the
 * garage's three into a new record, so MainMenuButtons must exist by then. A change made through
 * Set is saved at once.
 */
#include "shell/tutorial_gui.h"

#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/text.h"
#include "shell/main_menu_buttons.h"

namespace quib {

TutorialStates TutorialStates::Load() {
    TutorialStates fresh;
    fresh.isNeeded.fill(true);
    const auto read = [](const SavedFields& fields) {
        // Older saves end after the third flag or later. Their players know the garage already.
        TutorialStates states;
        for (int hint = 0; hint < kCount; ++hint) {
            // The first three fields are read whatever the count. A text of five gives hints 0 to
            // 4 their saved flags, and leaves Home false and PhotoMode true.
            const bool isSaved = hint <= Throttle || hint < fields.Count();
            states.isNeeded[hint] = isSaved ? fields.Bool(hint) : hint == PhotoMode;
        }
        return states;
    };
    return ParseSaved(keys::kTutorialStates.name, SaveManager::LoadTutorialStates(), ',', fresh,
                      read);
}

void TutorialStates::Save() const {
    std::vector<std::string> fields;
    fields.reserve(isNeeded.size());
    for (const bool flag : isNeeded) fields.push_back(BoolText(flag));
    SaveManager::SaveTutorialStates(Join(fields, ","));
}

void TutorialGUI::LoadStates() {
    const TutorialStates states = TutorialStates::Load();
    winchTutorialIsNeeded = states.isNeeded[TutorialStates::Winch];
    wheelTutorialIsNeeded = states.isNeeded[TutorialStates::Wheel];
    throttleTutorialIsNeeded = states.isNeeded[TutorialStates::Throttle];
    photoModeTutorialIsNeeded = states.isNeeded[TutorialStates::PhotoMode];
}

void TutorialGUI::SaveState() const {
    const MainMenuButtons& garage = *MainMenuButtons::Instance();
    // Filled by position, so the order has to match the Hint enumerators.
    TutorialStates{{winchTutorialIsNeeded, wheelTutorialIsNeeded, throttleTutorialIsNeeded,
                    garage.startTutorialIsNeeded, garage.truckTutorialIsNeeded,
                    garage.homeTutorialIsNeeded, photoModeTutorialIsNeeded}}
        .Save();
}

void TutorialGUI::Set(bool& flag, Node& hint, bool isNeeded) {
    flag = isNeeded;
    hint.SetActive(isNeeded);
    SaveState();
}

}  // namespace quib
