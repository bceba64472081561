/*
 * Connects the quit button and the two answers of its dialog to their actions, and starts with the
 * dialog shut.
 */
#include "shell/startup/exit_application.h"

#include "platform/application.h"
#include "platform/device.h"
#include "platform/ui/widgets/button.h"

namespace quib {

void ExitApplication::Start() {
    yes->onClick.Subscribe(this, &ExitApplication::QuitGame);
    no->onClick.Subscribe(this, &ExitApplication::Close);
    GetComponent<UIButton>()->onClick.Subscribe(this, &ExitApplication::Open);
    Close();
    // Comes after Close, so the dialog is shut even if it does not lie under this node.
    if (Device::GetSystem() != Device::System::Android) GetNode().SetActive(false);
}

void ExitApplication::Open() {
    dialog->SetActive(true);
}

void ExitApplication::Close() {
    dialog->SetActive(false);
}

void ExitApplication::QuitGame() {
    Application::Quit();
}

}  // namespace quib
