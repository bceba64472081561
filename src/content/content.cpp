#include "content/content.h"

namespace quib {

void RegisterContent() {}

void StartGame() {}

}  // namespace quib
