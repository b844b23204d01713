// Points and rectangles as UIKit measures them (points, not pixels).
#pragma once

namespace ios {

using CGFloat = double;

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    friend bool operator==(const CGSize &, const CGSize &) = default;
};

struct CGRect {
    CGFloat x = 0;
    CGFloat y = 0;
    CGSize size;

    friend bool operator==(const CGRect &, const CGRect &) = default;
};

} // namespace ios
