/// Throws away the shaders that an earlier run compiled, which may be another version's.
#pragma once

#include "platform/files.h"
#include "platform/scene/component.h"

namespace quib {

class ClearShaderCache : public Component {
public:
    void Awake() override {
        std::error_code ignored;
        std::filesystem::remove_all(Files::CacheFolder() / "shaders", ignored);
    }
};

}  // namespace quib
