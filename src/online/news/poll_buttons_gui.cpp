/*
 * Shows either the question with its answers or the thanks, depending on whether a vote is saved
 * for the current poll number. A pressed answer is reported, then saved through Voted.
 */
#include "online/news/poll_buttons_gui.h"

#include "online/analytics_manager.h"
#include "persistence/save_manager.h"
#include "platform/ui/widgets/label.h"

namespace quib {

void PollButton::PressedButton() {
    const Handle<PollButtonsGUI> poll = PollButtonsGUI::Instance();
    if (!poll) return;
    AnalyticsManager::ReportPollClicked(truckName, poll->currentPollNumber);
    poll->Voted();
}

void PollButtonsGUI::Start() {
    Show(SaveManager::GetPollVotingState(currentPollNumber));
}

void PollButtonsGUI::Voted() {
    // Saved under the poll's number, which is what Start looks up.
    SaveManager::SavePollVotingState(currentPollNumber);
    Show(true);
}

void PollButtonsGUI::Show(bool hasVoted) {
    question->GetNode().SetActive(!hasVoted);
    thankYou->GetNode().SetActive(hasVoted);
    for (const Handle<PollButton>& button : pollButtons) button->GetNode().SetActive(!hasVoted);
}

}  // namespace quib
