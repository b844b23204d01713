// vintari-widget-host: the desktop's widget host. It shows the widget program's current entry in a
// window with the family and the appearance to choose, follows the timeline and reloads it when the
// application asks; or it draws one entry into a PNG and ends.
#include "WidgetHost.h"
#include "WidgetScene.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlContext>
#include <QQuickStyle>

#include <cstdio>
#include <memory>

namespace {

// Searches the raw arguments, because the platform and the renderer have to be chosen before the
// application object exists, and the command-line parser runs only after that.
bool rendersOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--render" || argument == "--render-all") {
            return true;
        }
    }
    return false;
}

// Gives back the exit code, so that main() can report and leave in one statement; save() uses it
// for the message alone.
int fail(const QString &message)
{
    std::fprintf(stderr, "vintari-widget-host: %s\n", qPrintable(message));
    return 1;
}

// Component errors are printed, while the result tells only whether the picture was written.
bool save(ios::WidgetScene &scene, const QString &path)
{
    if (!scene.errors().isEmpty()) {
        fail(scene.errors());
    }
    return scene.grab().save(path);
}

} // namespace

int main(int argc, char **argv)
{
    const bool offscreen = rendersOnly(argc, argv);
    if (offscreen) {
        // The platform plug-in is chosen while QGuiApplication is constructed, so setting this
        // later would have no effect. With it, pictures can be drawn on a machine without a
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ios::WidgetScene::useSoftwareRendering();
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vintari-widget-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the widget of a widget program as the phone's host does."));
    parser.addHelpOption();
    // The default lies beside the executable; applicationDirPath() needs the application object
    // made above.
    const QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("The widget program."),
                                          QStringLiteral("file"),
                                          QCoreApplication::applicationDirPath() + "/VintariWidget/VintariWidget.so");
    const QCommandLineOption containersOption(
        QStringLiteral("containers-root"),
        QStringLiteral("The folder of the application-group containers (default: the platform's)."),
        QStringLiteral("folder"));
    const QCommandLineOption nowOption(QStringLiteral("now"),
                                       QStringLiteral("Starts the host's clock at this ISO 8601 instant."),
                                       QStringLiteral("instant"));
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("The family shown first."),
                                          QStringLiteral("name"), QStringLiteral("systemMedium"));
    const QCommandLineOption schemeOption(QStringLiteral("scheme"), QStringLiteral("light or dark."),
                                          QStringLiteral("scheme"), QStringLiteral("light"));
    const QCommandLineOption renderOption(QStringLiteral("render"),
                                          QStringLiteral("Draws the entry due now in the family and scheme into "
                                                         "this PNG and ends."),
                                          QStringLiteral("png"));
    const QCommandLineOption renderAllOption(
        QStringLiteral("render-all"),
        QStringLiteral("Draws the entry due now in every family and both schemes into <folder>/<family>.<scheme>.png "
                       "and ends."),
        QStringLiteral("folder"));
    const QCommandLineOption serverOption(QStringLiteral("server-name"),
                                          QStringLiteral("The local server on which reloads are asked for."),
                                          QStringLiteral("name"), QString::fromLatin1(ios::WidgetHost::serverName));
    const QCommandLineOption positionOption(QStringLiteral("position"),
                                            QStringLiteral("Puts the window's top left corner at x,y."),
                                            QStringLiteral("x,y"));
    const QCommandLineOption printOption(QStringLiteral("print-timelines"),
                                         QStringLiteral("Writes every timeline taken to standard output."));
    parser.addOptions(
        {pluginOption, containersOption, nowOption, familyOption, schemeOption, renderOption, renderAllOption, serverOption, positionOption, printOption});
    // Ends the process itself on the help option or an unknown one, so the code below sees only
    // options that were understood.
    parser.process(app);

    ios::WidgetHost::Clock clock = [] { return QDateTime::currentDateTimeUtc(); };
    if (parser.isSet(nowOption)) {
        const QDateTime start = QDateTime::fromString(parser.value(nowOption), Qt::ISODateWithMs);
        if (!start.isValid()) {
            return fail(QStringLiteral("--now takes an ISO 8601 instant, not \"%1\"").arg(parser.value(nowOption)));
        }
        // The clock is copied into the host and on to the program; the shared timer makes all
        // copies count from the same start. With a start of 09:00:00 and 2500 ms elapsed, each
        // gives 09:00:02.500. The timer is meant for measuring spans, so it does not follow the
        // system's date being set.
        auto running = std::make_shared<QElapsedTimer>();
        running->start();
        clock = [start, running] { return start.addMSecs(running->elapsed()); };
    }
    // Family and scheme are checked before the program is loaded, and in every mode, even where
    // all families are drawn and the choice is not used.
    const std::optional<ios::WidgetFamily> family = ios::widgetFamilyFromName(parser.value(familyOption));
    if (!family) {
        return fail(QStringLiteral("unknown family \"%1\"").arg(parser.value(familyOption)));
    }
    const QString scheme = parser.value(schemeOption);
    if (scheme != u"light" && scheme != u"dark") {
        return fail(QStringLiteral("the scheme is light or dark, not \"%1\"").arg(scheme));
    }

    ios::WidgetHost host(clock);
    // Set before the first reload, so that the first timeline is printed too.
    host.setPrintTimelines(parser.isSet(printOption));
    // A relative folder is resolved against the working directory here; without the option the
    // program gets an empty string.
    const QString containers =
        parser.isSet(containersOption) ? QDir(parser.value(containersOption)).absolutePath() : QString();
    // configuration() dereferences an optional that only a successful load() fills, so nothing
    // below may run after a failure.
    if (const std::optional<QString> error = host.load(parser.value(pluginOption), containers)) {
        return fail(*error);
    }

    const Qt::LayoutDirection direction = QLocale().textDirection();
    if (offscreen) {
        // This branch returns without entering exec(), so the timeline is taken by hand; the timer
        // it sets is of no use here.
        host.reloadAllTimelines();
        // Each picture gets a scene of its own, with its own engine and window, so nothing carries
        // over between families or schemes. The scale of 2 makes a 170 by 170 family 340 by 340
        // pixels.
        const auto draw = [&](ios::WidgetFamily shown, bool dark, const QString &path) {
            ios::WidgetScene scene(host.configuration(), host.currentEntry(), {shown, dark, direction, 2}, host.now());
            return save(scene, path);
        };
        // When both options are given, the single picture wins and the folder is ignored.
        if (parser.isSet(renderOption)) {
            const QString path = parser.value(renderOption);
            return draw(*family, scheme == u"dark", path) ? 0 : fail(QStringLiteral("cannot write %1").arg(path));
        }
        const QDir folder(parser.value(renderAllOption));
        // Makes the folder itself with any missing parents, and also succeeds when it already
        // exists.
        if (!folder.mkpath(QStringLiteral("."))) {
            return fail(QStringLiteral("cannot make %1").arg(folder.path()));
        }
        // Only families the program supports are drawn, twice each: three families give six files.
        // The first failure ends the run and leaves the files already written in place.
        for (ios::WidgetFamily shown : host.configuration().supportedFamilies()) {
            for (const bool dark : {false, true}) {
                const QString path = folder.filePath(ios::widgetFamilyName(shown) + (dark ? ".dark.png" : ".light.png"));
                if (!draw(shown, dark, path)) {
                    return fail(QStringLiteral("cannot write %1").arg(path));
                }
            }
        }
        return 0;
    }

    // Reached only in window mode, so drawing pictures neither needs the server name nor disturbs
    // a host that holds it.
    if (const std::optional<QString> error = host.listen(parser.value(serverOption))) {
        return fail(*error);
    }
    // Listening before the first timeline is taken: a reload asked for after it is not missed.
    host.reloadAllTimelines();
    // The style has to be set before any QML that imports the controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    std::unique_ptr<QQmlEngine> engine = ios::makeHostEngine();
    // Set before the window is created, so its bindings find the host at their first evaluation.
    // The engine does not own the host, which is declared earlier in main() and so is destroyed
    // after the window and the engine.
    engine->rootContext()->setContextProperty(QStringLiteral("host"), &host);
    QQmlComponent window(engine.get(), QUrl(QStringLiteral("qrc:/vintari-widget-host/HostWindow.qml")));
    std::unique_ptr<QObject> shown(window.createWithInitialProperties({
        {QStringLiteral("family"), ios::widgetFamilyName(*family)},
        {QStringLiteral("dark"), scheme == u"dark"},
        {QStringLiteral("widgetDirection"), static_cast<int>(direction)},
    }));
    // Creation gives null when the QML has errors; the component then holds the text.
    if (!shown) {
        return fail(window.errorString());
    }
    if (parser.isSet(positionOption)) {
        const QStringList corner = parser.value(positionOption).split(u',');
        // A value that does not have exactly two parts is ignored, and the window stays where it
        // would open anyway.
        if (corner.size() == 2) {
            shown->setProperty("x", corner.at(0).toInt());
            shown->setProperty("y", corner.at(1).toInt());
        }
    }
    return QGuiApplication::exec();
}
