// GoogleTest entry point with a Qt application, so that tests can run event
// loops, timers and sockets. Any Qt warning fails the running test.
#include <QGuiApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QtMessageHandler previous = nullptr;

void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previous)
        previous(type, context, message);
    const bool expected = qEnvironmentVariableIsSet("CARDROOM_TEST_ALLOW_WARNINGS");
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !expected
        && ::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        const QByteArray category(context.category ? context.category : "");
        // Our own categories warn about outside faults that tests provoke on purpose.
        const bool noSoundDevice = message.contains(QLatin1String("pa_context_connect"))
            || message.contains(QLatin1String("No audio device"))
            || message.contains(QLatin1String("PulseAudioService: Connection failure"));
        if (!category.startsWith("cardroom.") && !noSoundDevice)
            ADD_FAILURE() << "Qt warning: " << qPrintable(message);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sound devices are absent on test machines, and routine traces are noise here.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "cardroom.*.debug=false\nqt.multimedia.*=false");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    previous = qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
