/*
 * Checks the basic text rules: trimming, case change, splitting and reading whole numbers. Each is
 * held to a fixed character set or form that does not depend on the user's locale. The number
 * readers do not trim, so a caller with padded text has to trim it first.
 */
#include "data/model/TextRules.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vintari;
using namespace Qt::StringLiterals;

TEST(TextRules, TrimsExactlyTheSystemSpaceSet)
{
    struct Row {
        QString text;
        QString trimmed;
    };
    // Null and empty QStrings compare equal, so the last two rows do not tell which of them is
    // returned.
    const Row rows[] = {
        {u" \t\n\r\v\fx y\u000B"_s, u"x y"_s},
        {u"\u001C\u001D\u001E\u001Fx"_s, u"x"_s},
        {u"\u00A0\u1680\u2000\u2007\u200Ax\u2028\u2029\u202F\u205F\u3000"_s, u"x"_s},
        {u"\u0085x\u0085"_s, u"\u0085x\u0085"_s}, // next line: QString::trimmed would take it
        {u"\u200Bx\uFEFF"_s, u"\u200Bx\uFEFF"_s}, // zero-width space and BOM are no spaces here
        {u"   "_s, QString()},
        {QString(), QString()},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(trimText(row.text), row.trimmed) << row.text.toStdString();
    }
    EXPECT_EQ(trimStart(u"\u3000 x \u3000"_s), u"x \u3000"_s);
}

TEST(TextRules, ChangesCaseWithoutRegardToTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(lowerText(u"ПОНЕДЕЛЬНИК Ёж TITLE"_s), u"понедельник ёж title"_s);
    EXPECT_EQ(upperFirst(u"iki Ёж"_s), u"Iki Ёж"_s);
    EXPECT_EQ(upperFirst(u"ёж"_s), u"Ёж"_s);
    // This letter takes two UTF-16 units, and half of it alone has no upper case, so the whole
    // code point must be converted.
    EXPECT_EQ(upperFirst(u"\U00010428x"_s), u"\U00010400x"_s); // Deseret: a letter outside the BMP
    EXPECT_EQ(upperFirst(QString()), QString());
    QLocale::setDefault(saved);
}

TEST(TextRules, SplittingKeepsEmptyPieces)
{
    struct Row {
        QString text;
        QStringList pieces;
    };
    // There is one piece more than there are separators found, so an empty text gives one empty
    // piece and "-" gives two.
    const Row rows[] = {
        {u"a--b"_s, {u"a"_s, QString(), u"b"_s}},
        {u"-"_s, {QString(), QString()}},
        {QString(), {QString()}},
        {u"9:00–10:30—x"_s, {u"9:00"_s, u"10:30"_s, u"x"_s}},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(splitText(row.text, {u"-", u"–", u"—"}), row.pieces) << row.text.toStdString();
    }
    // The separator is matched as a whole, and one at the very end leaves an empty last piece.
    EXPECT_EQ(splitText(u"a - b - "_s, u" - "), QStringList({u"a"_s, u"b"_s, QString()}));
}

TEST(TextRules, ReadsStrictBase10WholeNumbersOrAnswersAbsence)
{
    struct Row {
        QString text;
        std::optional<qint32> value;
    };
    // One sign and leading zeros are accepted, but only ASCII digits count. The minimum is written
    // as -2147483647 - 1 because 2147483648 does not fit a 32-bit int as a literal.
    const Row rows[] = {
        {u"42"_s, 42},
        {u"+7"_s, 7},
        {u"-08"_s, -8},
        {u"-0"_s, 0},
        {u"2147483647"_s, 2147483647},
        {u"-2147483648"_s, -2147483647 - 1},
        {u"2147483648"_s, std::nullopt},
        {QString(), std::nullopt},
        {u"+"_s, std::nullopt},
        {u"--1"_s, std::nullopt},
        {u" 1"_s, std::nullopt},
        {u"1 "_s, std::nullopt},
        {u"1.0"_s, std::nullopt},
        {u"0x1F"_s, std::nullopt},
        {u"\u0663"_s, std::nullopt}, // ARABIC-INDIC DIGIT THREE
        {u"\uFF11"_s, std::nullopt}, // FULLWIDTH DIGIT ONE
    };
    for (const Row &row : rows) {
        EXPECT_EQ(readInt32(row.text), row.value) << row.text.toStdString();
    }
    // Both limits are readable and one step beyond either gives absence. The twenty-digit number
    // exceeds even an unsigned 64-bit value, so it catches a reader that wraps round.
    EXPECT_EQ(readInt64(u"9223372036854775807"_s), std::numeric_limits<qint64>::max());
    EXPECT_EQ(readInt64(u"-9223372036854775808"_s), std::numeric_limits<qint64>::min());
    EXPECT_EQ(readInt64(u"9223372036854775808"_s), std::nullopt);
    EXPECT_EQ(readInt64(u"-9223372036854775809"_s), std::nullopt);
    EXPECT_EQ(readInt64(u"99999999999999999999"_s), std::nullopt);
}
