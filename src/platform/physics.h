/// Rigid bodies, colliders, joints and casts.
///
/// A collider belongs to the nearest body above it, or stands still when there is none. Moving a
/// node moves the bodies on and under it. Inside a step the nodes are where the bodies really are;
/// in the rest of the frame they are shown between the last two steps.
#pragma once

#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
