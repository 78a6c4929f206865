/*
 * Starts the program: it sets up Qt, reads the command line, loads the settings and runs the
 * client until the event loop ends. It exits with 2 if the settings can't be loaded and 1 if the
 * client doesn't start.
 */
#include "Client.h"
#include "LogFilter.h"
#include "Settings.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Statically linked QML modules have to be named like this, or the linker may drop them and their
// imports fail at run time.
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ClientPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Betting_RoundPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Betting_CardsPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Betting_WheelsPlugin)

int main(int argc, char *argv[])
{
    // The web page popup shares the window's graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt reads the sharing attribute when the application object is created, so it has to be set
    // before this line.
    QGuiApplication app(argc, argv);
    // The names come before the options below, because the standard config and data paths are
    // built from them.
    QCoreApplication::setApplicationName(QStringLiteral("cardroom"));
    QCoreApplication::setOrganizationName(QStringLiteral("cardroom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CARDROOM_VERSION));
    logfilter::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Cards, tables and timed betting rounds."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("The installation settings (JSON)."),
        QStringLiteral("FILE"),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/config.json"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("Where the app keeps its state."),
        QStringLiteral("DIR"), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    parser.addOption(config);
    parser.addOption(dataDir);
    // Ends the program itself on help, version or an unknown option.
    parser.process(app);

    QString error;
    const auto settings = Settings::load(parser.value(config), &error);
    if (!settings) {
        std::fprintf(stderr, "cardroom: %s\n", qPrintable(error));
        return 2;
    }
    Client::Options options;
    options.settings = *settings;
    options.dataDir = parser.value(dataDir);
    Client client(options);
    if (!client.start())
        return 1;
    return QGuiApplication::exec();
}
