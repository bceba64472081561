#include "content/content.h"

#include "content/sounds/synthesiser.h"

namespace quib {

void RegisterContent() {
    RegisterSounds();
}

void StartGame() {}

}  // namespace quib
