#pragma once

#include <cstdint>
#include <memory>

namespace quib {

/// What the graphics device holds of an asset. The device fills it in when it draws the asset, and
/// again whenever the asset has changed.
struct DeviceCopy {
    std::shared_ptr<void> objects;
    uint32_t device = 0;  ///< Which device made it; 0 for none.
    bool isStale = true;

    DeviceCopy() = default;
    /// A copy of an asset gets objects of its own.
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy& other) {
        if (this != &other) isStale = true;
        return *this;
    }
};

}  // namespace quib
