// The Foundation stand-in in one include.
#pragma once

#include "platform/ios/foundation/ClassNames.h"
#include "platform/ios/foundation/NSBundle.h"
#include "platform/ios/foundation/NSError.h"
#include "platform/ios/foundation/NSException.h"
#include "platform/ios/foundation/NSFileManager.h"
#include "platform/ios/foundation/NSLocale.h"
#include "platform/ios/foundation/NSString.h"
#include "platform/ios/foundation/NSURL.h"
#include "platform/ios/foundation/NSURLRequest.h"
#include "platform/ios/foundation/Sandbox.h"
