// The icons the application builds in code from SVG path data, rather than ships as files, and the
// vector picture they are built as. QML draws such a picture with PathIcon, which tints its fill with
// the view's colour.
#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vintari {

struct VectorPath {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // SVG path data in the viewport's coordinates.
    Q_PROPERTY(QString pathData MEMBER pathData CONSTANT)
    Q_PROPERTY(Qt::FillRule fillRule MEMBER fillRule CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(double fillAlpha MEMBER fillAlpha CONSTANT)
    // Transparent for no stroke.
    Q_PROPERTY(QColor stroke MEMBER stroke CONSTANT)
    Q_PROPERTY(double strokeAlpha MEMBER strokeAlpha CONSTANT)
    Q_PROPERTY(double strokeLineWidth MEMBER strokeLineWidth CONSTANT)
    Q_PROPERTY(Qt::PenCapStyle strokeLineCap MEMBER strokeLineCap CONSTANT)
    Q_PROPERTY(Qt::PenJoinStyle strokeLineJoin MEMBER strokeLineJoin CONSTANT)
    Q_PROPERTY(double strokeLineMiter MEMBER strokeLineMiter CONSTANT)
    Q_PROPERTY(double trimPathStart MEMBER trimPathStart CONSTANT)
    Q_PROPERTY(double trimPathEnd MEMBER trimPathEnd CONSTANT)
    Q_PROPERTY(double trimPathOffset MEMBER trimPathOffset CONSTANT)
public:
    QString name;
    QString pathData;
    Qt::FillRule fillRule = Qt::WindingFill;
    QColor fill = Qt::black;
    double fillAlpha = 1.0;
    QColor stroke = Qt::transparent;
    double strokeAlpha = 1.0;
    double strokeLineWidth = 1.0;
    Qt::PenCapStyle strokeLineCap = Qt::FlatCap;
    Qt::PenJoinStyle strokeLineJoin = Qt::MiterJoin;
    double strokeLineMiter = 1.0;
    double trimPathStart = 0.0;
    double trimPathEnd = 1.0;
    double trimPathOffset = 0.0;

    friend bool operator==(const VectorPath &, const VectorPath &) = default;
};

struct VectorImage {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // In dp.
    Q_PROPERTY(double defaultWidth MEMBER defaultWidth CONSTANT)
    Q_PROPERTY(double defaultHeight MEMBER defaultHeight CONSTANT)
    Q_PROPERTY(double viewportWidth MEMBER viewportWidth CONSTANT)
    Q_PROPERTY(double viewportHeight MEMBER viewportHeight CONSTANT)
    // Whether right-to-left layouts draw it mirrored.
    Q_PROPERTY(bool autoMirror MEMBER autoMirror CONSTANT)
    Q_PROPERTY(QList<vintari::VectorPath> paths MEMBER paths CONSTANT)
public:
    QString name;
    double defaultWidth = 24.0;
    double defaultHeight = 24.0;
    double viewportWidth = 24.0;
    double viewportHeight = 24.0;
    bool autoMirror = false;
    QList<VectorPath> paths;

    friend bool operator==(const VectorImage &, const VectorImage &) = default;
};

class LocalIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString CALENDAR_MONTH_PATH READ calendarMonthPath CONSTANT)
    Q_PROPERTY(vintari::VectorImage CalendarMonth READ calendarMonth CONSTANT)
public:
    using QObject::QObject;

    // A filled month calendar in a 24 by 24 space.
    static const QStringView CALENDAR_MONTH_PATH;
    // Built on the first read, under a lock when threads race; every read answers the same picture.
    [[nodiscard]] static const VectorImage &CalendarMonth();

private:
    [[nodiscard]] static QString calendarMonthPath() { return CALENDAR_MONTH_PATH.toString(); }
    [[nodiscard]] static VectorImage calendarMonth() { return CalendarMonth(); }
    [[nodiscard]] static VectorImage buildIcon(QStringView pathData);
};

} // namespace vintari
