// The privacy policy shown in the application: the Russian and the English text, which of them each
// interface language reads, the label of the card that opens the online version, and its address.
#pragma once

#include "data/model/Settings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vintari {

// Both name the online version by its address without the scheme.
extern const QString PRIVACY_POLICY_RU;
extern const QString PRIVACY_POLICY_EN;

// The online version of the policy, a build setting.
[[nodiscard]] QString privacyPolicyUrl();

// Arabic readers get the Russian text, French and Portuguese ones the English text.
[[nodiscard]] const QString &privacyPolicyText(AppLanguage language);

// "Open online version" in each interface language.
[[nodiscard]] QString openOnlineLabel(AppLanguage language);

// The same for views, which hold the language as the settings give it.
class PrivacyPolicyTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString url READ url CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] QString url() const { return privacyPolicyUrl(); }
    Q_INVOKABLE [[nodiscard]] QString policyText(vintari::AppLanguage language) const;
    Q_INVOKABLE [[nodiscard]] QString openOnlineLabel(vintari::AppLanguage language) const;
};

} // namespace vintari
