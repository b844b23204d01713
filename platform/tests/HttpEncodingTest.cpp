#include "platform/http/HttpClient.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(HttpEncodingTest, PercentEncodingLeavesOnlyUnreservedCharactersAsTheyAre)
{
    const struct {
        QString text;
        QByteArray encoded;
    } cases[] = {
        {QStringLiteral("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9"},
        {QStringLiteral("AZaz09-._~"), "AZaz09-._~"},
        {QStringLiteral("*/?#[]@!$'(),;:%"), "%2A%2F%3F%23%5B%5D%40%21%24%27%28%29%2C%3B%3A%25"},
        {QStringLiteral("Иванов И.И."), "%D0%98%D0%B2%D0%B0%D0%BD%D0%BE%D0%B2%20%D0%98.%D0%98."},
        {QStringLiteral("😀\t\n"), "%F0%9F%98%80%09%0A"},
        {QString(), ""},
    };
    for (const auto &row : cases)
        EXPECT_EQ(percentEncode(row.text), row.encoded) << row.text.toStdString();
}

TEST(HttpEncodingTest, FormKeepsTheFieldOrderAndEncodesNamesAndValues)
{
    const HttpFields fields{{QStringLiteral("tab"), QStringLiteral("8")},
                            {QStringLiteral("tp_year"), QStringLiteral("23")},
                            {QStringLiteral("pr_name"), QStringLiteral("Пётр")},
                            {QStringLiteral("a b+c&d=é"), QString()}};
    EXPECT_EQ(encodeForm(fields),
              "tab=8&tp_year=23&pr_name=%D0%9F%D1%91%D1%82%D1%80&a%20b%2Bc%26d%3D%C3%A9=");
    EXPECT_EQ(encodeForm({}), "");
}

TEST(HttpEncodingTest, BodyIsDecodedInTheDeclaredCharsetOrAsUtf8)
{
    // "Расписание" in windows-1251, written out so that the test does not lean on the decoder it checks.
    const QByteArray cp1251("\xD0\xE0\xF1\xEF\xE8\xF1\xE0\xED\xE8\xE5");
    const QByteArray utf8 = QStringLiteral("Расписание").toUtf8();
    const struct {
        QByteArray contentType;
        QByteArray body;
    } cases[] = {
        {"text/html; charset=windows-1251", cp1251},
        {"text/html;CHARSET=Windows-1251", cp1251},
        {"text/html; charset=\"windows-1251\"", cp1251},
        {"text/html; charset=\"UTF-8\"", utf8},
        {"text/html; charset=utf-8", "\xEF\xBB\xBF" + utf8},
        {"text/html; charset=x-no-such-charset", utf8},
        {"text/html; charset=", utf8},
        {"text/html; format=flowed", utf8},
        {"text/html", utf8},
        {"", utf8},
    };
    for (const auto &row : cases)
        EXPECT_EQ(decodeBody(row.body, row.contentType), QStringLiteral("Расписание"))
            << row.contentType.constData();
}

} // namespace
