// The watch on messages that every test program runs with (support/testmain.h),
// seen from outside: a test program that prints messages is run one test
// function at a time, and passes or fails as the watch says.
#include <QProcess>
#include <QTest>

class TestMainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unexpectedMessagesFail_data();
    void unexpectedMessagesFail();
};

void TestMainTest::unexpectedMessagesFail_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("failure"); // what the log of a failed test says

    QTest::newRow("a warning") << "unexpectedWarning" << false
                               << "FAIL!  : MessageProbe::unexpectedWarning() Received a warning that "
                                  "resulted in a failure:\na warning the test does not expect";
    QTest::newRow("a critical message")
        << "unexpectedCritical" << false
        << "FAIL!  : MessageProbe::unexpectedCritical() Received a warning that resulted in a failure:\na "
           "critical message the test does not expect";
    QTest::newRow("a warning in cleanup()")
        << "warningInCleanup" << false
        << "FAIL!  : MessageProbe::warningInCleanup() Received a warning that resulted in a failure:\na "
           "warning while the test cleans up";
    QTest::newRow("an expected warning") << "expectedWarning" << true << "";
    QTest::newRow("an expected warning that does not come")
        << "expectedWarningMissing" << false << "Did not receive message: \"a warning that never comes\"";
    // The platform's own complaint: the offscreen platform cannot raise a
    // window, and under Wine (the Windows build's tests) Qt's Windows platform
    // cannot scale a window's frame.
    QTest::newRow("the platform's message on a raised window") << "raisedWindow" << true << "";
}

void TestMainTest::unexpectedMessagesFail()
{
    QFETCH(QString, function);
    QFETCH(bool, passes);
    QFETCH(QString, failure);

    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_WIN
    const QStringList platform; // Windows' own: the only one the Windows build has
    const QString dropped = QStringLiteral("EnableNonClientDpiScaling");
#else
    const QStringList platform{QStringLiteral("-platform"), QStringLiteral("offscreen")};
    const QString dropped = QStringLiteral("does not support raise()");
#endif
    probe.start(QStringLiteral(PARTA_MESSAGE_PROBE), platform + QStringList{function});
    QVERIFY(probe.waitForFinished(60000));
    // Lines end in a carriage return and a line feed on Windows.
    const QString log = QString::fromUtf8(probe.readAll()).remove(u'\r');
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit, qPrintable(log));
    QVERIFY2((probe.exitCode() == 0) == passes, qPrintable(log));
    QVERIFY2(log.contains(failure), qPrintable(log));
    // The platform's message is dropped unseen.
    QVERIFY2(!log.contains(dropped), qPrintable(log));
}

QTEST_GUILESS_MAIN(TestMainTest)
#include "tst_testmain.moc"
