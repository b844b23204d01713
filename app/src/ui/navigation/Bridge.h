// The addresses of the web application's pages shown in the application (the campus navigator, the news
// and the teaching materials), the palette the navigator draws with, and the reading of the fragments
// the navigator page asks the application to open.
#pragma once

#include "data/model/ScheduleSubject.h"
#include "ui/navigation/Routes.h"
#include "ui/strings/Strings.h"
#include "ui/theme/ColorScheme.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vintari {

// The 22 palette roles in their stored order, each as RRGGBB in lower-case hex (alpha dropped), joined
// by "-": 153 characters.
[[nodiscard]] QString toUrlPalette(const ColorScheme &scheme);

// A fragment the navigator page sends with "open:" ("/nav?from=…", "#/settings/teacher/<id>?name=…"):
// a NavigationRoute or a TeacherScheduleRoute, or none for anything else. Query values are decoded ("+"
// is a space); a value with a broken "%" escape gives none.
[[nodiscard]] std::optional<Route> parseBridgeHash(QStringView fragment);

// What the navigator page is asked to show.
struct NavigatorRequest {
    std::optional<QString> from;
    std::optional<QString> to;
    std::optional<QString> building;
    std::optional<ScheduleSubject::FullTimeGroup> group;
    // The interface language's code and the palette text, sent as they are.
    QString language;
    QString palette;
    // Whether the page offers a way back (the application then leaves it on "back").
    bool back = false;
};

// `baseUrl` is the backend's address (trailing "/" dropped here), `query` the common query of the web
// application's pages (webAppQuery).
[[nodiscard]] QString navigatorPageUrl(const QString &baseUrl, const QString &query, const NavigatorRequest &request);
[[nodiscard]] QString newsPageUrl(const QString &baseUrl, const QString &query);
// Every department's materials for an empty `kafedra`, else that department's.
[[nodiscard]] QString materialsPageUrl(const QString &baseUrl, const QString &query, const QString &kafedra);
// The department itself, or the section's name for every department.
[[nodiscard]] QString materialsTitle(const Strings &strings, const QString &kafedra);

// The pages' addresses on the installed container's backend, with the common query as it is now.
class WebAppPages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The height of the status bar above the pages; the desktop window has none.
    Q_PROPERTY(qreal statusBarInset READ statusBarInset CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] qreal statusBarInset() const { return 0; }

    // from, to and building: texts, or null/undefined for none; group: a ScheduleSubject.FullTimeGroup,
    // or anything else for none.
    Q_INVOKABLE [[nodiscard]] QString navigatorUrl(const QVariant &from, const QVariant &to, const QVariant &building,
                                                   const QVariant &group, const QString &language,
                                                   const QString &palette, bool back) const;
    Q_INVOKABLE [[nodiscard]] QString newsUrl() const;
    Q_INVOKABLE [[nodiscard]] QString materialsUrl(const QString &kafedra) const;
    Q_INVOKABLE [[nodiscard]] QString materialsTitle(const vintari::Strings &strings, const QString &kafedra) const
    {
        return vintari::materialsTitle(strings, kafedra);
    }
    Q_INVOKABLE [[nodiscard]] QString toUrlPalette(const vintari::ColorScheme &scheme) const
    {
        return vintari::toUrlPalette(scheme);
    }
    // The route record the fragment names, or null.
    Q_INVOKABLE [[nodiscard]] QVariant parseBridgeHash(const QString &fragment) const;
};

} // namespace vintari
