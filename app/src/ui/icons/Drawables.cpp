/*
 * Makes the picture handles and gives their types a URL, hashes and debug text. Each DRAWABLE line
 * defines one accessor of Drawables, whose handle drawable() builds from the accessor's name and a
 * file extension; url() later turns the stored path into an image source. Every line here needs
 * its declaration in the header.
 */
#include "ui/icons/Drawables.h"

#include "data/model/RecordSupport.h"

#include <QDebug>

using namespace Qt::Literals::StringLiterals;

namespace vintari {

// The u prefix extends to the adjoining literal, so the macro has to expand to a string literal.
const QStringView Drawables::RESOURCE_FOLDER = u"" VINTARI_RESOURCE_FOLDER;

// Only the first item counts, whatever its qualifiers; a handle without items gives an empty URL.
QUrl DrawableResource::url() const
{
    // ":/a/b" is the file that "qrc:/a/b" names.
    return items.isEmpty() ? QUrl() : QUrl(u"qrc"_s + items.first().path);
}

size_t qHash(const ResourceItem &value, size_t seed)
{
    return qHashMulti(seed, value.qualifiers, value.path, value.offset, value.size);
}

// The list is hashed item by item through the overload above.
size_t qHash(const DrawableResource &value, size_t seed)
{
    return qHashMulti(seed, value.id, value.items);
}

QDebug operator<<(QDebug debug, const ResourceItem &value)
{
    // Restores the caller's spacing and quoting settings on return.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "ResourceItem(qualifiers=" << value.qualifiers << ", path=" << value.path
                              << ", offset=" << value.offset << ", size=" << value.size << ')';
    return debug;
}

QDebug operator<<(QDebug debug, const DrawableResource &value)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "DrawableResource(id=" << value.id << ", items=" << value.items << ')';
    return debug;
}

namespace {

DrawableResource drawable(const QString &name, const QString &extension)
{
    // For "ms_map" and "xml" the id is "drawable:ms_map" and the path ends in
    // "/drawable/ms_map.xml". The three arguments are filled in by one arg() call, so a "%"
    // sequence inside one of them is not taken for a placeholder.
    return DrawableResource{
        .id = u"drawable:"_s + name,
        .items = {ResourceItem{
            .path = u"%1/su.korvel.vintari.resources/drawable/%2.%3"_s.arg(Drawables::RESOURCE_FOLDER, name,
                                                                             extension)}}};
}

} // namespace

// A function-local static is built once, by the first reader, while the others wait.
#define DRAWABLE(name, extension)                                                                            \
    const DrawableResource &Drawables::name()                                                                \
    {                                                                                                        \
        static const DrawableResource handle = drawable(QStringLiteral(#name), QStringLiteral(extension));    \
        return handle;                                                                                       \
    }

// The name serves as both accessor and file name, so renaming one means renaming the other. The
// launcher picture is the only png.
DRAWABLE(ic_footprints, "xml")
DRAWABLE(ic_launcher_round, "png")
DRAWABLE(ms_bug_report, "xml")
DRAWABLE(ms_calendar_add_on, "xml")
DRAWABLE(ms_calendar_month, "xml")
DRAWABLE(ms_calendar_month_fill, "xml")
DRAWABLE(ms_check, "xml")
DRAWABLE(ms_chevron_right, "xml")
DRAWABLE(ms_compare_arrows, "xml")
DRAWABLE(ms_date_range, "xml")
DRAWABLE(ms_description, "xml")
DRAWABLE(ms_event_note, "xml")
DRAWABLE(ms_event_note_fill, "xml")
DRAWABLE(ms_favorite, "xml")
DRAWABLE(ms_leaderboard, "xml")
DRAWABLE(ms_map, "xml")
DRAWABLE(ms_map_fill, "xml")
DRAWABLE(ms_meeting_room, "xml")
DRAWABLE(ms_meeting_room_fill, "xml")
DRAWABLE(ms_menu, "xml")
DRAWABLE(ms_menu_book, "xml")
DRAWABLE(ms_menu_book_fill, "xml")
DRAWABLE(ms_newspaper, "xml")
DRAWABLE(ms_palette, "xml")
DRAWABLE(ms_palette_fill, "xml")
DRAWABLE(ms_person_search, "xml")
DRAWABLE(ms_person_search_fill, "xml")
DRAWABLE(ms_send, "xml")
DRAWABLE(ms_shield, "xml")
DRAWABLE(ms_sticky_note, "xml")

#undef DRAWABLE

} // namespace vintari
