/// The winch's part of the drive group.
#pragma once

namespace quib {

class Application;

/// The stock truck on the plain hooks a post ahead with the winch, through the controls, and lets
/// the rope pull it there against the handbrake. Prints how steady the pull is, and how still the
/// truck stands at the post while the throttle stays held.
void MeasureWinch(Application& application);

}  // namespace quib
