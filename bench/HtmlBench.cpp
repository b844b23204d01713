// What the HTML adapter costs on top of gumbo: a timetable page parsed and read row by row, against
// gumbo's bare parse of the same bytes in the same run. The adapter should keep at least a third of
// gumbo's rate. A large page of ordinary rows shows the parse time of an oversized answer. Hostile
// pages (tables nested hundreds or thousands deep, hundreds of thousands of parse errors, a selector
// chain over a deep page) are read by the page readers and compared with gumbo's bare parse of the
// same page: the readers should stay within a small factor of it, whatever the depth.
#include "data/parser/CalendarParser.h"
#include "BuildPaths.h"
#include "data/parser/CurriculumParser.h"
#include "data/parser/ExamScheduleParser.h"
#include "data/parser/ScheduleParser.h"
#include "data/parser/TeacherScheduleParser.h"
#include "data/parser/WeekCalendarParser.h"
#include "platform/html/Document.h"
#include "platform/html/Selector.h"

#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

using platform::html::Document;
using platform::html::Element;
using platform::html::Selector;

namespace {

const char *const rawParseName = "GumboRawParse";
const char *const adapterName = "DocumentRowsAndCellTexts";

// A page shaped like the site's group week: navigation, a form, and one table whose day-header rows
// are followed by lesson rows of six cells. rowCount counts every row of the table.
QString timetablePage(int rowCount)
{
    static const char *const days[] = {"Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота"};
    static const char *const subjects[] = {"Математический анализ", "Физика", "История России",
                                           "Программирование", "Иностранный язык (английский)"};
    static const char *const types[] = {"Лекция", "Практика", "Лабораторная работа"};
    static const char *const frequencies[] = {"еженедельно", "числитель", "знаменатель"};

    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Расписание занятий</title>\n"
        "<link rel=\"stylesheet\" href=\"/css/site.css\"><script>var week = 1; if (a < b) go();</script>\n"
        "</head><body>\n<div id=\"header\"><ul class=\"menu\"><li><a href=\"/\">Главная</a></li>"
        "<li><a href=\"/raspisanie\">Расписание</a></li><li><a href=\"/exams\">Экзамены</a></li></ul></div>\n"
        "<div id=\"content\"><form method=\"post\"><select id=\"group_sel\" name=\"group\">"
        "<option value=\"101\" selected>ИВТ-101</option><option value=\"102\">ИВТ-102</option></select>"
        "<input type=\"radio\" name=\"semno\" value=\"1\" checked></form>\n"
        "<table class=\"timetable\" border=\"1\" cellpadding=\"2\">\n"
        "  <tr><th>Время</th><th>Дисциплина</th><th>Вид занятия</th><th>Периодичность</th>"
        "<th>Аудитория</th><th>Преподаватель</th></tr>\n");
    for (int row = 1; row < rowCount; ++row) {
        if (row % 8 == 1) {
            html += QStringLiteral("  <tr><th colspan=\"6\">%1</th></tr>\n")
                        .arg(QString::fromUtf8(days[(row / 8) % 6]));
            continue;
        }
        html += QStringLiteral("  <tr>\n    <td>%1:30-%2:00</td>\n    <td>%3</td>\n    <td>%4</td>\n"
                               "    <td>%5</td>\n    <td>ауд. %6</td>\n    <td>Иванов&nbsp;И.&nbsp;И.</td>\n"
                               "  </tr>\n")
                    .arg(8 + row % 8)
                    .arg(10 + row % 8)
                    .arg(QString::fromUtf8(subjects[row % 5]), QString::fromUtf8(types[row % 3]),
                         QString::fromUtf8(frequencies[row % 3]))
                    .arg(100 + row);
    }
    html += QStringLiteral("</table></div>\n<div id=\"footer\">&copy; Университет</div></body></html>\n");
    return html;
}

void GumboRawParse(benchmark::State &state)
{
    const QByteArray utf8 = timetablePage(200).toUtf8();
    for (auto _ : state) {
        GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(),
                                                       static_cast<size_t>(utf8.size()));
        benchmark::DoNotOptimize(output);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

void DocumentRowsAndCellTexts(benchmark::State &state)
{
    const QString page = timetablePage(200);
    const Selector rows(u"tr");
    const Selector cells(u"td");
    for (auto _ : state) {
        const Document document = Document::parse(page);
        qsizetype characters = 0;
        for (const Element &row : document.select(rows)) {
            for (const Element &cell : row.select(cells))
                characters += cell.text().size();
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * page.toUtf8().size());
}

void DocumentParseLargePage(benchmark::State &state)
{
    const qsizetype frame = timetablePage(1).toUtf8().size();
    const qsizetype thousandRows = timetablePage(1001).toUtf8().size() - frame;
    const QString page = timetablePage(1 + static_cast<int>((5'000'000 - frame) * 1000 / thousandRows));
    state.counters["rows"] = static_cast<double>(page.count(QStringLiteral("<tr>")));
    for (auto _ : state) {
        const Document document = Document::parse(page);
        benchmark::DoNotOptimize(document.root());
    }
    state.SetBytesProcessed(state.iterations() * page.toUtf8().size());
}

BENCHMARK(GumboRawParse);
BENCHMARK(DocumentRowsAndCellTexts);
BENCHMARK(DocumentParseLargePage)->Unit(benchmark::kMillisecond)->Iterations(3);

using ReadPage = void (*)(const QString &page);

void readWeek(const QString &page)
{
    benchmark::DoNotOptimize(vintari::ScheduleParser::parseSchedule(page));
}

void readTeacherWeek(const QString &page)
{
    benchmark::DoNotOptimize(vintari::TeacherScheduleParser::parseSchedule(page));
}

void readWeekCalendar(const QString &page)
{
    benchmark::DoNotOptimize(vintari::WeekCalendarParser::parse(page));
}

void readCalendar(const QString &page)
{
    benchmark::DoNotOptimize(vintari::CalendarParser::parseCalendar(page));
}

struct HostilePage {
    const char *name;
    const char *file; // under app/tests/data/parser
    ReadPage read;
};

const HostilePage hostilePages[] = {
    {"TeacherListManyErrors", "teacher-list/many-errors.html",
     [](const QString &page) {
         benchmark::DoNotOptimize(vintari::TeacherScheduleParser::parseTeacherList(page));
     }},
    {"TeacherListManyErrorsDeep", "teacher-list/many-errors-deep.html",
     [](const QString &page) {
         benchmark::DoNotOptimize(vintari::TeacherScheduleParser::parseTeacherList(page));
     }},
    {"WeekNestedHeaderCells", "schedule/nested-header-cells.html", readWeek},
    {"TeacherWeekNestedHeaderCells", "teacher-week/nested-header-cells.html", readTeacherWeek},
    {"WeekCalendarNested", "week-calendar/nested.html", readWeekCalendar},
    {"CalendarNestedTables", "calendar/nested-tables.html", readCalendar},
    {"CurriculumNested", "curriculum/nested.html",
     [](const QString &page) { benchmark::DoNotOptimize(vintari::CurriculumParser::parseCurriculum(page)); }},
    {"ExamsNested", "exams-group/nested.html",
     [](const QString &page) { benchmark::DoNotOptimize(vintari::ExamScheduleParser::parse(page, false)); }},
};

// Pages of one repeated opening, `depth` levels deep, that every row or table of a reader nests in
// the one before: a row whose one cell holds the next table, or a header cell that does.
struct NestedShape {
    const char *name;
    const char *head;
    const char *level;
    const char *tail;
    ReadPage read;
};

const NestedShape nestedShapes[] = {
    {"WeekCalendarNestedCells", "<table id=\"calendar\">", "<tr><td><table>", "<tr><td>", readWeekCalendar},
    {"WeekNestedHeaderCells", "", "<table><tr><th colspan=2>", "", readWeek},
    {"TeacherWeekNestedHeaderCells", "", "<table><tr><th colspan=2>", "", readTeacherWeek},
    {"CalendarNestedTimetables", "<table id=\"uch_info\"></table>", "<table class=\"timetable\"><tr><td>", "",
     readCalendar},
};

// The depths of the pages found by fuzzing (11,000 levels of cells: 165 KB; 6,500 of header cells:
// 162 KB; 2,400 timetables: 79 KB), then a series that doubles the depth: a reader that stays within
// a constant factor of the parse keeps its ratio along the series.
const std::map<std::string, int> foundDepths = {{"WeekCalendarNestedCells", 11000},
                                                {"WeekNestedHeaderCells", 6500},
                                                {"TeacherWeekNestedHeaderCells", 6500},
                                                {"CalendarNestedTimetables", 2400}};
const int seriesDepths[] = {1000, 2000, 4000, 8000};

QString nestedPage(const NestedShape &shape, int depth)
{
    QString page = QString::fromLatin1(shape.head);
    const QString level = QString::fromLatin1(shape.level);
    page.reserve(page.size() + level.size() * depth + 16);
    for (int i = 0; i < depth; ++i)
        page += level;
    return page + QString::fromLatin1(shape.tail);
}

// The same pages with 72 KB of text in the deepest cell, and a group week whose every lesson row
// holds the next one in its sixth cell: text read once per row that holds it would grow with the depth.
const QString deepText = QStringLiteral("Понедельник ") + QStringLiteral("слово ").repeated(12000);
const int textDepths[] = {1000, 2000, 4000};

QString nestedLessonRows(int depth)
{
    return QStringLiteral("<table><tr><th colspan=6>Вторник</th></tr>") +
           QStringLiteral("<tr><td>08:30-10:00<td>Физика<td>Лекция<td>Еженедельно<td>101<td><table>")
               .repeated(depth);
}

// A selector whose ten descendant compounds could be placed on a deep page's ancestors in a number
// of ways that grows as the depth to the tenth power: it matches nothing, so every way would be tried.
// Selected over `depth` nested divs; 30 levels are there for a matcher that does try them all.
void selectDescendantChain(const QString &page)
{
    static const Selector chain(u"section div div div div div div div div div div span");
    benchmark::DoNotOptimize(Document::parse(page).select(chain));
}

QString divsPage(int depth)
{
    return QStringLiteral("<div>").repeated(depth) + QStringLiteral("<span>s</span>");
}

const int chainDepths[] = {30, 1000, 2000, 4000, 8000};

QString hostilePageText(const HostilePage &page)
{
    QFile file(buildPath(VINTARI_SOURCE_DIR, "/app/tests/data/parser/") + QLatin1String(page.file));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const std::string gumboPrefix = "Gumbo/";
const std::string readerPrefix = "Reader/";

// The names of the hostile rows in the order registered, for the ratios printed at the end.
std::vector<std::string> &hostileNames()
{
    static std::vector<std::string> names;
    return names;
}

void registerHostile(const std::string &name, const QString &page, ReadPage read)
{
    hostileNames().push_back(name);
    benchmark::RegisterBenchmark((gumboPrefix + name).c_str(), [page](benchmark::State &state) {
        const QByteArray utf8 = page.toUtf8();
        // As the documents parse: with thousands of errors kept, gumbo alone takes seconds.
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        for (auto _ : state) {
            GumboOutput *output =
                gumbo_parse_with_options(&options, utf8.constData(), static_cast<size_t>(utf8.size()));
            benchmark::DoNotOptimize(output);
            gumbo_destroy_output(&options, output);
        }
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((readerPrefix + name).c_str(), [page, read](benchmark::State &state) {
        for (auto _ : state)
            read(page);
    })->Unit(benchmark::kMillisecond);
}

// "name/depth"
std::string rowName(const std::string &name, int depth)
{
    std::string row = name;
    row += '/';
    row += std::to_string(depth);
    return row;
}

void registerHostilePages()
{
    for (const HostilePage &hostile : hostilePages)
        registerHostile(hostile.name, hostilePageText(hostile), hostile.read);
    for (const NestedShape &shape : nestedShapes) {
        std::vector<int> depths{foundDepths.at(shape.name)};
        depths.insert(depths.end(), std::begin(seriesDepths), std::end(seriesDepths));
        for (const int depth : depths)
            registerHostile(rowName(shape.name, depth), nestedPage(shape, depth), shape.read);
    }
    for (const int depth : textDepths) {
        for (const NestedShape &shape : nestedShapes)
            registerHostile(rowName(std::string(shape.name) + "WithText", depth),
                            nestedPage(shape, depth) + deepText, shape.read);
        registerHostile(rowName("WeekNestedLessonRowsWithText", depth), nestedLessonRows(depth) + deepText,
                        readWeek);
    }
    for (const int depth : chainDepths)
        registerHostile(rowName("SelectorDescendantChain", depth), divsPage(depth), selectDescendantChain);
}

// The console output (coloured on a terminal only), plus the two rates compared at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
            const auto rate = run.counters.find("bytes_per_second");
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && rate != run.counters.end()) {
                Rates &rates = rates_[run.run_name.function_name];
                rates.sum += rate->second.value;
                ++rates.count;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const
    {
        const auto raw = rates_.find(rawParseName);
        const auto adapter = rates_.find(adapterName);
        if (raw == rates_.end() || adapter == rates_.end())
            return;
        const double rawRate = raw->second.mean();
        const double adapterRate = adapter->second.mean();
        std::printf(
            "\nHTML of a 200-row page: gumbo %.1f MiB/s, document with rows and cell texts %.1f MiB/s: "
            "%.0f%% of gumbo's rate (target: at least 33%%)\n",
            rawRate / (1024 * 1024), adapterRate / (1024 * 1024), 100.0 * adapterRate / rawRate);
    }

    void printHostileRatios() const
    {
        bool first = true;
        for (const std::string &name : hostileNames()) {
            const auto gumbo = times_.find(gumboPrefix + name);
            const auto reader = times_.find(readerPrefix + name);
            if (gumbo == times_.end() || reader == times_.end())
                continue;
            if (first)
                std::printf(
                    "\nHostile pages, reader time / gumbo's bare parse time (no parse errors kept):\n");
            first = false;
            std::printf("  %-36s gumbo %9.2f ms, reader %9.2f ms: %.2f\n", name.c_str(), gumbo->second,
                        reader->second, reader->second / gumbo->second);
        }
    }

private:
    struct Rates {
        double sum = 0;
        int count = 0;
        [[nodiscard]] double mean() const { return sum / count; }
    };
    std::map<std::string, Rates> rates_;
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char **argv)
{
    registerHostilePages();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    reporter.printHostileRatios();
    benchmark::Shutdown();
    return 0;
}
