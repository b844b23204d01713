#include "data/parser/PageText.h"

#include "data/model/TextRules.h"
#include "platform/html/Selector.h"

namespace vintari {

QString cellText(const platform::html::Element &element)
{
    return trimText(element.text());
}

bool containsIgnoringCase(QStringView text, QStringView part)
{
    return lowerText(text).contains(lowerText(part));
}

std::optional<qint32> pageNumber(QStringView text)
{
    return readInt32(text);
}

bool holdsBold(const platform::html::Element &element)
{
    static const platform::html::Selector bold(u"b");
    return !element.selectFirst(bold).isNull();
}

} // namespace vintari
