#include "Program.h"

#include "LogFilter.h"
#include "Settings.h"
#include "WindowGone.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ClientPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Betting_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Betting_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Betting_WheelsPlugin)

namespace {

// Qt's own options, which the application takes from the command line as it
// starts; the parser only has to know them, hidden from the help.
void addQtOptions(QCommandLineParser &parser)
{
    static const char *const valued[] = {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "qmljsdebugger", "display", "geometry",
        "title", "icon", "name", "visual"};
    static const char *const flags[] = {"reverse", "testability", "nograb", "dograb", "sync"};
    for (const char *name : valued) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The window's life: the application and the client, the event loop, and both
// torn down, the client first.
int runWindow(int argc, char *argv[], const Settings &settings, const QString &dataDir, const ProgramHooks &hooks)
{
    // The web page popup shares the window's graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    logfilter::install();
    Client::Options options;
    options.settings = settings;
    options.dataDir = dataDir;
    if (hooks.options)
        hooks.options(options);
    Client client(options);
    if (!client.start())
        return 1;
    WindowGone gone(*client.window());
    app.installNativeEventFilter(&gone);
    // Qt quits on the last window's close by posting itself a quit event, and
    // an event loop that starts before that event arrives (the secret store's
    // does, on first use) throws it away: the program went on with no window.
    // Ending the loops at once leaves nothing to throw away.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [] { QCoreApplication::exit(0); });
    if (hooks.started)
        hooks.started(client);
    return QGuiApplication::exec();
}

} // namespace

int runProgram(int argc, char *argv[], const ProgramHooks &hooks)
{
    QCoreApplication::setApplicationName(QStringLiteral("cardroom"));
    QCoreApplication::setOrganizationName(QStringLiteral("cardroom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CARDROOM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cards, tables and timed betting rounds."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("The installation settings (JSON)."),
        QStringLiteral("FILE"),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/config.json"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Where the app keeps its state."),
        QStringLiteral("DIR"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    parser.addOption(config);
    parser.addOption(dataDir);
    // "-platform offscreen" as every Qt program takes it, beside "--config".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addQtOptions(parser);

    // The command line and the settings are read before any window system is
    // asked for, so that --help, --version and a bad settings file answer
    // where no display is.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments) || parser.isSet(help) || parser.isSet(version)) {
        const QCoreApplication text(argc, argv);
        parser.process(text); // prints and exits
    }
    QString error;
    const auto settings = Settings::load(parser.value(config), &error);
    if (!settings) {
        std::fprintf(stderr, "cardroom: %s\n", qPrintable(error));
        return 2;
    }

    const int code = runWindow(argc, argv, *settings, parser.value(dataDir), hooks);
    // Everything of the program's own is written and torn down by now. What
    // is left are the libraries' static destructors, and the sound library's
    // closes its server connection from this thread while its event thread
    // still runs, unlocked, which now and then aborts or crashes the program
    // as it ends: it ends here, without them.
    std::fflush(nullptr);
    std::_Exit(code);
}
