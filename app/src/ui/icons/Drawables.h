// The pictures that ship as files in the application's resources: one handle per file, the way views
// name them (Res.drawable.ms_sticky_note in QML). The "ms_" pictures are Material Symbols, the "_fill"
// ones their filled forms; the others are the application's own.
#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A forward declaration is enough, because this header only declares the stream operators;
// Drawables.cpp, which defines them, includes the full type.
class QDebug;

namespace vintari {

// One file of a resource: it serves every language, theme and density when it has no qualifiers;
// offset and size -1 mean the whole file.
struct ResourceItem {
    // Gives this plain value type a meta-object, so that QML can read its properties without it
    // being a QObject. The macro ends in a private section, which is why a struct needs the
    // "public:" below.
    Q_GADGET
    Q_PROPERTY(QStringList qualifiers MEMBER qualifiers CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(qint64 offset MEMBER offset CONSTANT)
    Q_PROPERTY(qint64 size MEMBER size CONSTANT)
public:
    // Left empty in every handle that Drawables makes.
    QStringList qualifiers;
    // A Qt resource path (":/…").
    QString path;
    // The handles of Drawables keep both defaults, since each picture has a file of its own.
    qint64 offset = -1;
    qint64 size = -1;

    // Compares all four fields, so the same path with other qualifiers or another offset is a
    // different item.
    friend bool operator==(const ResourceItem &, const ResourceItem &) = default;
};

// A picture's name together with the files that can supply it. It is a plain value: a property
// read in QML hands out a copy, which stays cheap because QString and QList share their data until
// one side is changed.
struct DrawableResource {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QList<vintari::ResourceItem> items MEMBER items CONSTANT)
    // The first item's file as an image source.
    Q_PROPERTY(QUrl url READ url CONSTANT)
public:
    // "drawable:" and the resource name.
    QString id;
    // Order matters, as url() looks at the first entry alone. The handles of Drawables hold
    // exactly one.
    QList<ResourceItem> items;

    // Worked out from the items at each call and not stored: a first path of ":/x/y.xml" gives
    // "qrc:/x/y.xml".
    [[nodiscard]] QUrl url() const;

    // Equal handles have the same id and the same items in the same order; the id alone does not
    // settle it.
    friend bool operator==(const DrawableResource &, const DrawableResource &) = default;
};

// QHash and QSet find these overloads by argument-dependent lookup, so they belong in the
// namespace of the types. They must agree with ==: values that compare equal have to hash alike
// for the same seed.
size_t qHash(const ResourceItem &value, size_t seed = 0);
size_t qHash(const DrawableResource &value, size_t seed = 0);
// Also used for each entry when the operator below prints a handle's item list.
QDebug operator<<(QDebug debug, const ResourceItem &value);
QDebug operator<<(QDebug debug, const DrawableResource &value);

// The table of handles. Each is made on its first read, under a lock when threads race, and kept.
class Drawables : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(vintari::DrawableResource ic_footprints READ ic_footprints CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ic_launcher_round READ ic_launcher_round CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_bug_report READ ms_bug_report CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_calendar_add_on READ ms_calendar_add_on CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_calendar_month READ ms_calendar_month CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_calendar_month_fill READ ms_calendar_month_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_check READ ms_check CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_chevron_right READ ms_chevron_right CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_compare_arrows READ ms_compare_arrows CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_date_range READ ms_date_range CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_description READ ms_description CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_event_note READ ms_event_note CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_event_note_fill READ ms_event_note_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_favorite READ ms_favorite CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_leaderboard READ ms_leaderboard CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_map READ ms_map CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_map_fill READ ms_map_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_meeting_room READ ms_meeting_room CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_meeting_room_fill READ ms_meeting_room_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_menu READ ms_menu CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_menu_book READ ms_menu_book CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_menu_book_fill READ ms_menu_book_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_newspaper READ ms_newspaper CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_palette READ ms_palette CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_palette_fill READ ms_palette_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_person_search READ ms_person_search CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_person_search_fill READ ms_person_search_fill CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_send READ ms_send CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_shield READ ms_shield CONSTANT)
    Q_PROPERTY(vintari::DrawableResource ms_sticky_note READ ms_sticky_note CONSTANT)
public:
    using QObject::QObject;

    // Where the resource files sit inside the application: the folder under which
    // "su.korvel.vintari.resources/drawable/" holds them.
    static const QStringView RESOURCE_FOLDER;

    // The accessors are static, so C++ code can call them without a Drawables object, while QML
    // reaches them through the properties above. Each returned reference stays valid until the
    // statics are destroyed at program exit. A new picture needs four things that agree on its
    // name: the property, the declaration here, a DRAWABLE line in Drawables.cpp and the file in
    // the resources.
    [[nodiscard]] static const DrawableResource &ic_footprints();
    [[nodiscard]] static const DrawableResource &ic_launcher_round();
    [[nodiscard]] static const DrawableResource &ms_bug_report();
    [[nodiscard]] static const DrawableResource &ms_calendar_add_on();
    [[nodiscard]] static const DrawableResource &ms_calendar_month();
    // A filled form is a separate handle with its own file. Nothing here links it to the plain
    // one, so the caller picks between the two.
    [[nodiscard]] static const DrawableResource &ms_calendar_month_fill();
    [[nodiscard]] static const DrawableResource &ms_check();
    [[nodiscard]] static const DrawableResource &ms_chevron_right();
    [[nodiscard]] static const DrawableResource &ms_compare_arrows();
    [[nodiscard]] static const DrawableResource &ms_date_range();
    [[nodiscard]] static const DrawableResource &ms_description();
    [[nodiscard]] static const DrawableResource &ms_event_note();
    [[nodiscard]] static const DrawableResource &ms_event_note_fill();
    [[nodiscard]] static const DrawableResource &ms_favorite();
    [[nodiscard]] static const DrawableResource &ms_leaderboard();
    [[nodiscard]] static const DrawableResource &ms_map();
    [[nodiscard]] static const DrawableResource &ms_map_fill();
    [[nodiscard]] static const DrawableResource &ms_meeting_room();
    [[nodiscard]] static const DrawableResource &ms_meeting_room_fill();
    [[nodiscard]] static const DrawableResource &ms_menu();
    [[nodiscard]] static const DrawableResource &ms_menu_book();
    [[nodiscard]] static const DrawableResource &ms_menu_book_fill();
    [[nodiscard]] static const DrawableResource &ms_newspaper();
    [[nodiscard]] static const DrawableResource &ms_palette();
    [[nodiscard]] static const DrawableResource &ms_palette_fill();
    [[nodiscard]] static const DrawableResource &ms_person_search();
    [[nodiscard]] static const DrawableResource &ms_person_search_fill();
    [[nodiscard]] static const DrawableResource &ms_send();
    [[nodiscard]] static const DrawableResource &ms_shield();
    [[nodiscard]] static const DrawableResource &ms_sticky_note();
};

// What QML reads the handles through: Res.drawable.<name>.
class Res : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(vintari::Drawables *drawable READ drawable CONSTANT)
public:
    using QObject::QObject;

    // The pointer is to a member, so callers must not delete it. Reading it through a property
    // also leaves ownership with this object, whereas the QML engine may take over a parentless
    // object returned from an invokable method.
    [[nodiscard]] Drawables *drawable() { return &m_drawable; }

private:
    // Held by value, so it lives exactly as long as this singleton. It carries no pictures itself:
    // the handles sit in the statics behind the accessors, and any other Drawables object would
    // give the same ones.
    Drawables m_drawable;
};

} // namespace vintari
