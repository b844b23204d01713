#include "ui/strings/LocalStrings.h"

namespace vintari {

LocalStrings::LocalStrings(QObject *parent) : QObject(parent)
{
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
