#include "support/testmain.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QThread>

namespace parta::test {

namespace {

// Messages of the platform the tests run on, not of the program, dropped
// unseen. The offscreen platform cannot raise a window, and says so each time
// the program brings one to the front. Wine (where the Windows build's tests
// run) lacks the call that scales a window's frame to its screen, and Qt's
// Windows platform says so for each new window.
bool isPlatformWarning(QtMsgType type, const QString &message)
{
    static const QRegularExpression wineFrameScaling(
        QStringLiteral(R"(^EnableNonClientDpiScaling\(\) failed for HWND 0x[0-9a-f]+ \(120\))"));
    // The second comes as a critical message, with the system's error text.
    return (type == QtWarningMsg && message == QStringLiteral("This plugin does not support raise()")) ||
           (type == QtCriticalMsg && wineFrameScaling.match(message).hasMatch());
}

// The test log's own handler, which knows the messages a test expects.
QtMessageHandler testLog = nullptr;

void watchMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isPlatformWarning(type, message))
        return;
    const QCoreApplication *application = QCoreApplication::instance();
    const bool onTestThread = !application || QThread::currentThread() == application->thread();
    if (onTestThread && (type == QtWarningMsg || type == QtCriticalMsg)) {
        // The test log fails the running test on this message unless the test
        // expects it (the list is emptied after each test function; an empty
        // pattern matches every message). Qt 6.4 fails on warnings only: a
        // critical message goes on as a warning, and a test expects it as one.
        QTest::failOnWarning(QRegularExpression(QString()));
        type = QtWarningMsg;
    }
    testLog(type, context, message);
}

} // namespace

int runWatchingMessages(QObject *testObject, int argc, char **argv)
{
    // qInit puts the test log's handler in place, qCleanup the one before it.
    QTest::qInit(testObject, argc, argv);
    testLog = qInstallMessageHandler(watchMessage);
    const int failures = QTest::qRun();
    qInstallMessageHandler(testLog);
    QTest::qCleanup();
    return failures;
}

} // namespace parta::test
