// What the bottom bar's centre tab, the centre-action sheet and the menu show for each centre action:
// two pictures and three texts in the current language.
#pragma once

#include "data/model/Settings.h"
#include "ui/icons/Drawables.h"
#include "ui/strings/Strings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vintari {

struct CenterInfo {
    Q_GADGET
    Q_PROPERTY(vintari::DrawableResource icon MEMBER icon CONSTANT)
    Q_PROPERTY(vintari::DrawableResource iconSelected MEMBER iconSelected CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString desc MEMBER desc CONSTANT)
public:
    // Outline picture: the centre tab when not selected, and the sheet's row.
    DrawableResource icon;
    // Filled picture: the centre tab when selected.
    DrawableResource iconSelected;
    // Short name under the centre tab.
    QString label;
    // Title of the screen the action opens.
    QString title;
    // One line on what the action opens.
    QString desc;

    friend bool operator==(const CenterInfo &, const CenterInfo &) = default;
};

size_t qHash(const CenterInfo &value, size_t seed = 0);
QDebug operator<<(QDebug debug, const CenterInfo &value);

[[nodiscard]] CenterInfo centerInfo(CenterAction action, const Strings &strings);

// Centre actions for views, which name them by their entry names ("TEACHER" ... "NEWS").
class CenterActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Every entry name, in the order the choice sheet lists them.
    Q_PROPERTY(QStringList all READ all CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static QStringList all();
    // The row of the named action; a name that is no action is a script error.
    Q_INVOKABLE [[nodiscard]] QVariant centerInfo(const QString &action, const vintari::Strings &strings);
};

} // namespace vintari
