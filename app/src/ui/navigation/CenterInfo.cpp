/*
 * Maps each centre action to its pictures and texts, and offers that mapping to QML by entry name.
 * The free centerInfo does the choosing; CenterActions::centerInfo first turns the name into an
 * enum value and then calls it. The texts are copied out of the Strings passed in, so a row has to
 * be requested again after a language change.
 */
#include "ui/navigation/CenterInfo.h"

#include "data/model/RecordSupport.h"

#include <QJSEngine>

namespace vintari {

using namespace Qt::StringLiterals;

// Covers the same five fields that operator== compares; a field added to the struct belongs here
// too, or values differing only in it will share a hash.
size_t qHash(const CenterInfo &value, size_t seed)
{
    return qHashMulti(seed, value.icon, value.iconSelected, value.label, value.title, value.desc);
}

QDebug operator<<(QDebug debug, const CenterInfo &value)
{
    return debugRecord(debug, value);
}

CenterInfo centerInfo(CenterAction action, const Strings &strings)
{
    // There is no default case, which lets the compiler warn when a new action has no row here.
    switch (action) {
    case CenterAction::TEACHER:
        return {Drawables::ms_person_search(), Drawables::ms_person_search_fill(), strings.text(u"centerTeacher"_s),
                strings.teacherSearchTitle, strings.text(u"centerTeacherDesc"_s)};
    case CenterAction::ROOM:
        return {Drawables::ms_meeting_room(), Drawables::ms_meeting_room_fill(), strings.text(u"centerRoom"_s),
                strings.roomSearchTitle, strings.text(u"centerRoomDesc"_s)};
    case CenterAction::CURRICULUM:
        return {Drawables::ms_menu_book(), Drawables::ms_menu_book_fill(), strings.text(u"centerCurriculum"_s),
                strings.curriculumTitle, strings.text(u"centerCurriculumDesc"_s)};
    case CenterAction::EXAMS:
        return {Drawables::ms_event_note(), Drawables::ms_event_note_fill(), strings.text(u"centerExams"_s),
                strings.examScheduleTitle, strings.text(u"centerExamsDesc"_s)};
    case CenterAction::COMPARE:
        // The same picture serves both states here, as it does for NEWS below.
        return {Drawables::ms_compare_arrows(), Drawables::ms_compare_arrows(), strings.text(u"centerCompare"_s),
                strings.compareTitle, strings.text(u"centerCompareDesc"_s)};
    case CenterAction::APPEARANCE:
        return {Drawables::ms_palette(), Drawables::ms_palette_fill(), strings.text(u"centerAppearance"_s),
                strings.appearanceMenu, strings.text(u"centerAppearanceDesc"_s)};
    case CenterAction::NEWS:
        return {Drawables::ms_newspaper(), Drawables::ms_newspaper(), strings.text(u"centerNews"_s),
                strings.newsTitle, strings.text(u"centerNewsDesc"_s)};
    }
    // Reached only by a value that matches no case, such as a number cast to the enum.
    throw platform::IllegalArgument(u"No centre action numbered %1"_s.arg(int(action)));
}

QStringList CenterActions::all()
{
    QStringList names;
    for (const CenterAction action : enumEntries<CenterAction>())
        names << enumName(action);
    return names;
}

QVariant CenterActions::centerInfo(const QString &action, const Strings &strings)
{
    if (const std::optional<CenterAction> entry = enumFromName<CenterAction>(action))
        return QVariant::fromValue(vintari::centerInfo(*entry, strings));
    // throwError only records the exception for the script and returns, so the function still has
    // to give a value back. An object without an engine gets just the empty QVariant.
    if (QJSEngine *engine = qjsEngine(this))
        engine->throwError(QJSValue::TypeError, u"No centre action is named \"%1\""_s.arg(action));
    return {};
}

} // namespace vintari
