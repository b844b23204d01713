/*
 * Keeps the current language's texts and signals readers only when a different record replaces
 * them.
 */
#include "ui/strings/LocalStrings.h"

namespace vintari {

LocalStrings::LocalStrings(QObject *parent) : QObject(parent)
{
}

LocalStrings &LocalStrings::instance()
{
    // Held by pointer and not deleted, so no destructor runs at exit.
    static LocalStrings *const strings = new LocalStrings;
    return *strings;
}

void LocalStrings::setStrings(const Strings &strings)
{
    if (strings == m_strings) {
        return;
    }
    m_strings = strings;
    emit stringsChanged();
}

} // namespace vintari
