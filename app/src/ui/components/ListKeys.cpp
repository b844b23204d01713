#include "ui/components/ListKeys.h"

using namespace Qt::Literals::StringLiterals;

namespace vintari {

QString uniqueKey(QSet<QString> &taken, const QString &name)
{
    QString key = name;
    for (int occurrence = 2; taken.contains(key); ++occurrence)
        key = name + u" #"_s + QString::number(occurrence);
    taken.insert(key);
    return key;
}

} // namespace vintari
