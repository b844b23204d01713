// The phone's screen and the device itself, as the desktop plays them: a phone-sized screen in points
// at the desktop screen's pixel ratio.
#pragma once

#include "platform/ios/uikit/UIGeometry.h"

#include <QString>

namespace ios {

class UIScreen {
public:
    [[nodiscard]] static UIScreen &mainScreen();

    // 390 × 844 points at the origin.
    [[nodiscard]] CGRect bounds() const;
    // Pixels per point: the desktop's device pixel ratio, 1 without a screen.
    [[nodiscard]] CGFloat scale() const;

private:
    UIScreen() = default;
};

class UIDevice {
public:
    [[nodiscard]] static UIDevice &currentDevice();

    // The desktop system's version, as Qt reports it.
    [[nodiscard]] QString systemVersion() const;
    [[nodiscard]] QString model() const;

private:
    UIDevice() = default;
};

} // namespace ios
