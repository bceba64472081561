/// The winch's part of the drive group.
#pragma once

namespace quib {

class Application;

/// The stock ZEre and Vesp on the plain hook a post ahead with the winch, through the controls, and
/// let the rope pull them there against the handbrake. Prints the least steady pull, the slowest,
/// and how far either truck moves at the post while the throttle stays held.
void MeasureWinch(Application& application);

}  // namespace quib
