#include "support/testmain.h"

#include <QCoreApplication>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QThread>

namespace parta::test {

namespace {

// The offscreen platform that the tests run on cannot raise a window, and says
// so each time the program brings one to the front: the one message that is
// dropped unseen.
bool isOffscreenRaiseWarning(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg && message == QStringLiteral("This plugin does not support raise()");
}

// The test log's own handler, which knows the messages a test expects.
QtMessageHandler testLog = nullptr;

void watchMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isOffscreenRaiseWarning(type, message))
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
