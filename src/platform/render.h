/// Drawing: what things look like (meshes, textures, materials), the components that show them, and
/// the cameras and the light that see them.
///
/// Assets live in ordinary memory and reach the graphics device when they are first drawn, so all
/// of this works without a display, and assets may be built on any thread.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/settings.h"
