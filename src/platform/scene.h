/// The scene runtime: everything that a component needs in order to live in a scene.
///
/// A scene is a tree of nodes, and components sit on nodes. The tree owns both; everyone else holds
/// a weak Handle. docs/architecture.md describes the lifecycle and the order of a frame.
#pragma once

#include "platform/clock.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"
#include "platform/scene/scenes.h"
#include "platform/scene/singleton.h"
