#pragma once

// What the stand-in window's wheel base holds: the factory settings with a mark of each profile,
// so that a read of the wrong slot shows. The tests seed the companion's own simulated base with
// the same image to compare the direct path with the path through the window.

#include "FirmwareRecords.h"

namespace karvo::clitest {

inline FlashImage standInFlash() {
    FlashImage image = defaultFlashImage();
    for (int i = 0; i < FlashImage::kProfileCount; ++i) {
        ProfileRecords& profile = image.profiles[static_cast<size_t>(i)];
        profile.wheelBase.steeringAngle = static_cast<quint16>(540 + 90 * i);
        profile.userEffect.springForce = static_cast<quint16>(1000 * (i + 1));
    }
    image.hardware.motor.PPR = 4096;
    return image;
}

}  // namespace karvo::clitest
