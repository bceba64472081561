#pragma once

#include "online/dialog/cloud_save_dialog_ui.h"

namespace quib {

/// Every panel of the account dialog, all hidden, on a layer of their own.
CloudSaveDialogUI& AddAccountDialog(Node& screen);

/// What the player is told for each error.
std::vector<CloudSaveDialogUI::Explanation> AccountErrorTexts();

}  // namespace quib
