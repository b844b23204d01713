// The UIKit stand-in in one include.
#pragma once

#include "platform/ios/uikit/UIApplication.h"
#include "platform/ios/uikit/UIColor.h"
#include "platform/ios/uikit/UIFeedbackGenerator.h"
#include "platform/ios/uikit/UIGeometry.h"
#include "platform/ios/uikit/UIPasteboard.h"
#include "platform/ios/uikit/UIScreen.h"
#include "platform/ios/uikit/UITraitCollection.h"
#include "platform/ios/uikit/UIViewController.h"
#include "platform/ios/uikit/UIWindow.h"
