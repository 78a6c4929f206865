// The benchmark's runs, one per process so that each starts from nothing;
// scripts/bench starts them and turns their readings into ratios.
//   bench reference | bare MS | start CONFIG DATA_DIR | tour | chips
//       | soak ROUNDS CHANGES | socket PORT COUNT
#include "Modes.h"
#include "Probes.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    const QString mode = args.value(0);
    if (mode == QLatin1String("reference"))
        return referenceWindow();
    if (mode == QLatin1String("bare"))
        return bareImages(args.value(1, QStringLiteral("4000")).toInt());
    if (mode == QLatin1String("start") && args.size() == 3)
        return appStart(args.at(1), args.at(2));
    if (mode == QLatin1String("tour"))
        return sceneTour();
    if (mode == QLatin1String("chips"))
        return settlingChips(args.value(1, QStringLiteral("300")).toInt());
    if (mode == QLatin1String("soak"))
        return soak(args.value(1, QStringLiteral("200")).toInt(), args.value(2, QStringLiteral("200")).toInt());
    if (mode == QLatin1String("socket") && args.size() == 3)
        return socketClient(args.at(1).toInt(), args.at(2).toInt());
    probes::say(QStringLiteral("usage: bench reference|bare MS|start CONFIG DIR|tour|chips|soak R C|socket PORT N"));
    return 2;
}
