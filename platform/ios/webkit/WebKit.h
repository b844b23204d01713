// The WebKit stand-in in one include.
#pragma once

#include "platform/ios/webkit/WKNavigationDelegate.h"
#include "platform/ios/webkit/WKUserContentController.h"
#include "platform/ios/webkit/WKWebView.h"
#include "platform/ios/webkit/WKWebViewConfiguration.h"
