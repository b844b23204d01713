// The root package's platform functions: thin calls into the phone's services with fixed values,
// reporting no refusal of the platform. The notification functions live below the core, in
// PlatformNotifications.h; every function here and there creates the platform layer's values first.
#pragma once

#include "glue/PlatformNotifications.h"
#include "platform/http/HttpClient.h"
#include "platform/ios/foundation/NSLocale.h"
#include "platform/ios/uikit/UIGeometry.h"
#include "platform/prefs/PreferencesStore.h"

#include <QString>

#include <memory>

namespace vintari {

// Writes the text in UTF-8 to the file `fileName` in the temporary folder, replacing one of that name,
// and offers it in the share sheet from the key window's root controller; without one, only the file
// is written. A "/" in the name is written as "_", so the file stays in the temporary folder.
void shareText(const QString &text, const QString &fileName);

// The preferences store on "vintari_prefs.preferences_pb" in the Documents folder. A damaged file reads
// as empty preferences; without the folder the store reads as empty and its first commit fails.
[[nodiscard]] std::unique_ptr<platform::PreferencesStore> createDataStore();

// The HTTP client with the caller's time-outs; it logs every request.
[[nodiscard]] std::unique_ptr<platform::HttpClient> createHttpClient(platform::HttpTimeouts timeouts);

// "iOS " and the system's version.
[[nodiscard]] QString getPlatformName();

// The locale of a language tag, every "-" read as "_": "en-RU" is English with Russia's first weekday.
[[nodiscard]] ios::NSLocale calendarLocale(const QString &languageTag);

// "<width>x<height>pt scale=<scale> model=<model>" of the main screen and the device.
[[nodiscard]] QString screenMetrics();
// The same text for given values: the sizes cut toward zero into 32 bits (NaN gives 0), the scale in
// the fewest digits that read back the same, with at least one after the point.
[[nodiscard]] QString formatScreenMetrics(ios::CGFloat width, ios::CGFloat height, ios::CGFloat scale,
                                          const QString &model);

// Asks the system to open the URL; text that is no URL does nothing.
void openUrl(const QString &url);

// Puts the text on the general pasteboard.
void copyText(const QString &text);

// The kind of network the device is on; this platform cannot tell, and always answers "unknown".
[[nodiscard]] QString networkStatus();

} // namespace vintari
