/*
 * Tests, through the ShellTest fixture, when the shell creates, keeps, shows, hides and discards
 * its numbered windows. The assertions pin down the rules: window(n) creates a window on first use
 * without showing it, and exists(n) reports whether one is there. move, popUp and show change what
 * is on screen, and the outcome is read back through shownWindows() and hasEnded(). A pop-up
 * hidden by its own button or by Esc is kept. A window closed from its title bar is only deleted
 * later, so the tests flush DeferredDelete events before they look.
 */
#include "support/popupwindows.h"
#include "support/shelltest.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

using namespace parta;

class LifetimeTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void startShowsTheMainWindowAlone();
    void windowsAreCreatedOnFirstUseOnce();
    void numbersOutsideTheProgramHaveNoWindow_data();
    void numbersOutsideTheProgramHaveNoWindow();
    void hiddenWindowKeepsItsState();
    void menuIsTheSameWindowEachTime();
    void popUpTwiceIsOneWindowInFront();
    void popUpStaysWhenTheWindowBeneathMovesOn();
    void exitWithPopUpsOpenLeavesNothing();
    void closeButton_data();
    void closeButton();
    void closedPopUpComesBackNew();
    void popUpKeepsItselfOnlyWhenItsOwnKeyOrButtonHidesIt_data();
    void popUpKeepsItselfOnlyWhenItsOwnKeyOrButtonHidesIt();
};

// The state the fixture begins from: Form1 shown and created, and nothing else created yet.
void LifetimeTest::startShowsTheMainWindowAlone()
{
    QCOMPARE(shownWindows(), QList<int>{1});
    for (int n = 2; n <= Shell::windowCount; ++n)
        QVERIFY2(!shell().exists(n), qPrintable(QStringLiteral("Form%1 exists").arg(n)));
    QCOMPARE(window(1)->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window(1)->windowTitle(), QStringLiteral("Главное окно"));
    QCOMPARE(window(1)->size(), QSize(794, 568));
}

// window() itself builds the window, hidden. Moving there and back twice must reuse that object,
// and counting top-level widgets named Form14 proves no second copy was built.
void LifetimeTest::windowsAreCreatedOnFirstUseOnce()
{
    QVERIFY(!shell().exists(14));
    QWidget *first = window(14);
    QVERIFY(first);
    QVERIFY(shell().exists(14));
    QVERIFY(!first->isVisible());
    QCOMPARE(first->objectName(), QStringLiteral("Form14"));
    shell().move(1, 14);
    shell().move(14, 1);
    shell().move(1, 14);
    QCOMPARE(window(14), first);
    int named = 0;
    // The comparison yields a bool, added as 0 or 1.
    for (QWidget *w : QApplication::topLevelWidgets())
        named += w->objectName() == QStringLiteral("Form14");
    QCOMPARE(named, 1);
}

void LifetimeTest::numbersOutsideTheProgramHaveNoWindow_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("past the last") << 42;
}

// Each number, including 42 (named past the last in its row), must give no window, and show and
// popUp with it must leave Form1 alone on screen.
void LifetimeTest::numbersOutsideTheProgramHaveNoWindow()
{
    QFETCH(int, number);
    QVERIFY(!window(number));
    QVERIFY(!shell().exists(number));
    shell().show(number);
    shell().popUp(number);
    QCOMPARE(shownWindows(), QList<int>{1});
}

// Form5's Command1(0) takes the pupil back to Form1, which only hides Form5. Moving there again
// must show the text typed before the hide.
void LifetimeTest::hiddenWindowKeepsItsState()
{
    shell().move(1, 5);
    type(5, QStringLiteral("Text2"), QStringLiteral("2"));
    click(5, QStringLiteral("Command1(0)"));
    QVERIFY(!isShown(5));
    shell().move(1, 5);
    QCOMPARE(text(5, QStringLiteral("Text2")), QStringLiteral("2"));
}

// Command2 opens Form4 and its Command1 returns to Form1. Opening the menu a second time must
// bring back the same object, with Form4 alone on screen.
void LifetimeTest::menuIsTheSameWindowEachTime()
{
    click(1, QStringLiteral("Command2"));
    QWidget *menu = window(4);
    click(4, QStringLiteral("Command1"));
    click(1, QStringLiteral("Command2"));
    QCOMPARE(window(4), menu);
    QCOMPARE(shownWindows(), QList<int>{4});
}

// After Form1 is activated over About, a second Command3 must raise and activate the existing
// Form2 rather than open another one.
void LifetimeTest::popUpTwiceIsOneWindowInFront()
{
    click(1, QStringLiteral("Command3"));
    QWidget *about = window(2);
    QVERIFY(activate(1));
    click(1, QStringLiteral("Command3"));
    QCOMPARE(window(2), about);
    QCOMPARE(shownWindows(), (QList<int>{1, 2}));
    QVERIFY(QTest::qWaitForWindowActive(about));
}

// The help, Form27, stays on screen while Form1 beneath it is replaced by Form3. Only the help's
// own Command1 hides it.
void LifetimeTest::popUpStaysWhenTheWindowBeneathMovesOn()
{
    click(1, QStringLiteral("Label1"));
    click(1, QStringLiteral("Command1"));
    QCOMPARE(shownWindows(), (QList<int>{3, 27}));
    click(27, QStringLiteral("Command1"));
    QCOMPARE(shownWindows(), QList<int>{3});
}

// Ending the program with About and the help both up must hide every window.
void LifetimeTest::exitWithPopUpsOpenLeavesNothing()
{
    click(1, QStringLiteral("Command3"));
    click(1, QStringLiteral("Label1"));
    click(1, QStringLiteral("Command4"));
    QVERIFY(shell().hasEnded());
    QVERIFY(shownWindows().isEmpty());
}

void LifetimeTest::closeButton_data()
{
    QTest::addColumn<int>("beneath");
    QTest::addColumn<int>("closed");
    QTest::addColumn<bool>("ends");

    // Each row names the full-size window moved to, the window closed from its title bar, and
    // whether the program ends. A full-size window ends it, and a pop-up ends only itself.
    QTest::newRow("main window") << 1 << 1 << true;
    QTest::newRow("exercise window") << 9 << 9 << true;
    QTest::newRow("grade menu with help open") << 3 << 3 << true;
    QTest::newRow("help window") << 1 << 27 << false;
    QTest::newRow("praise window") << 9 << 20 << false;
    QTest::newRow("About window") << 1 << 2 << false;
    QTest::newRow("resizable rule window") << 13 << 6 << false;
    // Every window by its kind; Form28 stays open in every row.
    for (int n = 1; n <= Shell::windowCount; ++n) {
        // Form28 is left out as a closed window, since every row expects it still shown
        // afterwards.
        if (test::isPopUp(n) && n != 28)
            QTest::addRow("Form%d, a pop-up", n) << 1 << n << false;
        else if (!test::isPopUp(n))
            QTest::addRow("Form%d, full-size", n) << n << n << true;
    }
}

void LifetimeTest::closeButton()
{
    QFETCH(int, beneath);
    QFETCH(int, closed);
    QFETCH(bool, ends);

    if (beneath != 1)
        shell().move(1, beneath);
    shell().popUp(28);
    // When closed equals beneath, the full-size window itself is closed while Form28 is over it.
    if (closed != beneath)
        shell().popUp(closed);
    window(closed)->close();
    // The title-bar close deletes the window later; this runs that deletion before exists() is
    // asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(shell().hasEnded(), ends);
    if (ends) {
        QVERIFY(shownWindows().isEmpty());
    } else {
        QVERIFY(!shell().exists(closed));
        QCOMPARE(shownWindows(), (QList<int>{beneath, 28}));
    }
}

void LifetimeTest::closedPopUpComesBackNew()
{
    click(1, QStringLiteral("Command3"));
    // A dynamic property marks this object, so a rebuilt window can be told from it by lacking the
    // property.
    window(2)->setProperty("touched", true);
    window(2)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!shell().exists(2));
    click(1, QStringLiteral("Command3"));
    QVERIFY(isShown(2));
    QVERIFY(!window(2)->property("touched").isValid());
    click(2, QStringLiteral("Command1"));
    QCOMPARE(shownWindows(), QList<int>{1});
}

// The three ways the test takes a pop-up away: its Command1 button, the Esc key, or the title
// bar's close button.
enum class Closing { Button, Escape, TitleBar };
// Lets Closing be a QTest data column.
Q_DECLARE_METATYPE(Closing)

void LifetimeTest::popUpKeepsItselfOnlyWhenItsOwnKeyOrButtonHidesIt_data()
{
    QTest::addColumn<int>("popUp");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<bool>("kept");

    // Each pop-up gets three rows, and it is kept only in the Button and Escape ones.
    const std::pair<int, const char *> popUps[] = {
        {2, "About"}, {12, "rule with ОК"}, {6, "resizable rule"}, {20, "praise"}, {27, "help"}};
    for (const auto &[number, name] : popUps) {
        QTest::addRow("%s, OK", name) << number << Closing::Button << true;
        QTest::addRow("%s, Esc", name) << number << Closing::Escape << true;
        QTest::addRow("%s, title bar", name) << number << Closing::TitleBar << false;
    }
}

// Its button and Esc hide a pop-up, which comes back as the same window, as
// the pupil left it; the title bar's close button discards it, and it comes
// back new.
void LifetimeTest::popUpKeepsItselfOnlyWhenItsOwnKeyOrButtonHidesIt()
{
    QFETCH(int, popUp);
    QFETCH(Closing, closing);
    QFETCH(bool, kept);

    shell().popUp(popUp);
    // QPointer turns null when the window is deleted, so it tells whether the pop-up was discarded
    // without dangling.
    const QPointer<QWidget> first = window(popUp);
    first->setProperty("touched", true);
    switch (closing) {
    case Closing::Button:
        click(popUp, QStringLiteral("Command1"));
        break;
    case Closing::Escape:
        // Esc goes to the active window's focus widget, so the pop-up is activated first.
        QVERIFY(activate(popUp));
        QTest::keyClick(first->focusWidget(), Qt::Key_Escape);
        break;
    case Closing::TitleBar:
        first->close();
        break;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(shownWindows(), QList<int>{1});
    QCOMPARE(shell().exists(popUp), kept);
    QCOMPARE(!first.isNull(), kept);

    shell().popUp(popUp);
    QCOMPARE(shownWindows(), (QList<int>{1, popUp}));
    // Same pointer and surviving property both mean the hidden window came back; a rebuilt one
    // fails both.
    QCOMPARE(window(popUp) == first.data(), kept);
    QCOMPARE(window(popUp)->property("touched").isValid(), kept);
}

QTEST_MAIN(LifetimeTest)
#include "tst_lifetime.moc"
