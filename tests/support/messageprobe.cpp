// A test program that prints messages, for tst_testmain: each test function is
// one case of the watch on messages that every test program runs with.
#include <QTest>
#include <QWidget>

class MessageProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unexpectedWarning() { qWarning("a warning the test does not expect"); }
    void unexpectedCritical() { qCritical("a critical message the test does not expect"); }
    void expectedWarning()
    {
        QTest::ignoreMessage(QtWarningMsg, "a warning the test expects");
        qWarning("a warning the test expects");
    }
    void expectedWarningMissing() { QTest::ignoreMessage(QtWarningMsg, "a warning that never comes"); }
    // The offscreen platform cannot raise a window and says so.
    void raisedWindow()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.raise();
    }
    void warningInCleanup() { warnInCleanup = true; }
    void cleanup()
    {
        if (warnInCleanup)
            qWarning("a warning while the test cleans up");
        warnInCleanup = false;
    }

private:
    bool warnInCleanup = false;
};

QTEST_MAIN(MessageProbe)
#include "messageprobe.moc"
