// vintari-demo-site: the local stand-in of the timetable site and the backend, for scripts/run.
#include "DemoSite.h"
#include "BuildPaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <stdexcept>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the timetable site and the backend"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    const QCommandLineOption fixturesOption(QStringLiteral("fixtures"), QStringLiteral("Fixture folder."),
                                            QStringLiteral("dir"), buildPath(VINTARI_DEMO_FIXTURES));
    parser.addOptions({portOption, fixturesOption});
    // Ends the process itself on --help or an unknown option.
    parser.process(app);

    // Declared outside the try block so that it keeps serving during app.exec(), and after app so
    // that it is stopped before app is destroyed.
    vintari::demo::DemoSite site;
    try {
        // Text that is not a valid port number converts to 0, which asks for a free port; the
        // printed address shows the one in use.
        const quint16 port = site.start(parser.value(portOption).toUShort(), parser.value(fixturesOption));
        std::printf("demo site listening on http://127.0.0.1:%u\n", unsigned(port));
        // Output to a pipe is buffered, and a script waiting for this line would not see it
        // otherwise.
        std::fflush(stdout);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return app.exec();
}
