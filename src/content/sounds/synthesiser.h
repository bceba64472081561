/// Turns a sound's description into samples. docs/content.md lists the members.
#pragma once

#include "content/description.h"
#include "platform/audio.h"

namespace quib {

AudioClip Synthesise(const Description& sound);

/// Makes each resources/sounds/Name.json the resource "Sounds/Name".
void RegisterSounds();

}  // namespace quib
