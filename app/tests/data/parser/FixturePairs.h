// Fixture pairs of the page readers: each <case>.html of a folder sits beside <case>.json, the
// records the reader must give for that page in their JSON form. Every pair found in the folder is
// one test; a mismatch prints both sides' JSON as a line diff.
#pragma once

#include "data/model/ModelJson.h"
#include "BuildPaths.h"
#include "platform/json/JsonCodec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace vintari::test {

struct FixturePair {
    std::string name; // the case name, spelt as a test name
    QString page;     // path of <case>.html
    QString expected; // path of <case>.json

    friend void PrintTo(const FixturePair &pair, std::ostream *out) { *out << pair.name; }
};

// The pairs of app/tests/data/parser/<folder>, by case name. A page whose .json is missing is still
// a pair, so the forgotten half fails its test instead of going unnoticed.
inline std::vector<FixturePair> fixturePairs(const QString &folder)
{
    const QDir dir(buildPath(VINTARI_SOURCE_DIR, "/app/tests/data/parser/") + folder);
    std::vector<FixturePair> pairs;
    for (const QString &file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const QString base = file.chopped(5);
        std::string name = base.toStdString();
        for (char &c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        pairs.push_back({name, dir.filePath(file), dir.filePath(base + QStringLiteral(".json"))});
    }
    return pairs;
}

inline std::string fixturePairName(const testing::TestParamInfo<FixturePair> &info)
{
    return info.param.name;
}

// The file's text as UTF-8; fails the calling test when the file cannot be read.
inline QString readFixture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The lines of both texts, those only in `expected` marked "-", those only in `actual` "+".
inline std::string lineDiff(const std::string &expected, const std::string &actual)
{
    const QStringList a = QString::fromStdString(expected).split(u'\n');
    const QStringList b = QString::fromStdString(actual).split(u'\n');
    // Longest common subsequence of lines; the texts are a few hundred lines at most.
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            common[i][j] =
                a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
    std::string out;
    qsizetype i = 0;
    qsizetype j = 0;
    auto line = [&out](char mark, const QString &text) { out += mark + (' ' + text.toStdString()) + '\n'; };
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            line(' ', a[i++]);
            ++j;
        } else if (i < a.size() && (j == b.size() || common[i + 1][j] >= common[i][j + 1])) {
            line('-', a[i++]);
        } else {
            line('+', b[j++]);
        }
    }
    return out;
}

// Whether the reader's records equal the pair's expected records.
template <class T> testing::AssertionResult matchesFixture(const T &actual, const FixturePair &pair)
{
    using namespace platform::json;
    T expected;
    try {
        expected = decode<T>(readFixture(pair.expected));
    } catch (const std::exception &error) {
        return testing::AssertionFailure()
               << pair.expected.toStdString() << " does not hold the expected records: " << error.what();
    }
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << pair.page.toStdString() << " reads differently from " << pair.expected.toStdString()
           << " (- expected, + read):\n"
           << lineDiff(toJson(expected, Defaults::Write).dump(2), toJson(actual, Defaults::Write).dump(2));
}

} // namespace vintari::test
