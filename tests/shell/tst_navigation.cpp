/*
 * Tests the shell's navigation between its numbered windows. graph puts a starting window on
 * screen with putOnScreen, clicks one control, and compares the windows then shown with what the
 * row's Effect predicts. A further test records, through an application-wide event filter, the
 * order in which windows are shown and hidden during a move. Another follows both grade chains
 * from the main window to their exit button. The last checks that Tab reaches each menu's controls
 * in a fixed ring.
 */
#include "support/popupwindows.h"
#include "support/shelltest.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace parta;

// Every control that changes which windows are on screen, one row each.
class NavigationTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void graph_data();
    void graph();
    void moveShowsTheTargetBeforeHidingTheWindowLeft_data();
    void moveShowsTheTargetBeforeHidingTheWindowLeft();
    void gradeChainsEndWithExit_data();
    void gradeChainsEndWithExit();
    void focusOrder_data();
    void focusOrder();

private:
    // Reaches a window in one step from Form1 being shown: a pop-up is popped up, and a full-size
    // window other than Form1 is moved to directly.
    void putOnScreen(int number);
};

// Move replaces the clicked window with the target, PopUp adds the target over it, Hide takes the
// clicked pop-up away, and End ends the program.
enum class Effect { Move, PopUp, Hide, End };
Q_DECLARE_METATYPE(Effect)

namespace {

// Notes, in their order, the windows shown and hidden while it lives.
class WindowsShownAndHidden : public QObject {
public:
    // A filter on the application object sees events for every object, so one filter catches Show
    // and Hide of every window. The destructor removes it so no event reaches a dead filter.
    WindowsShownAndHidden() { QApplication::instance()->installEventFilter(this); }
    ~WindowsShownAndHidden() override { QApplication::instance()->removeEventFilter(this); }
    // A copy would remove a filter it never installed.
    WindowsShownAndHidden(const WindowsShownAndHidden &) = delete;
    WindowsShownAndHidden &operator=(const WindowsShownAndHidden &) = delete;

    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        // Only windows are noted; child widgets' own Show and Hide events would crowd the list.
        if (widget && widget->isWindow() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            seen.append((event->type() == QEvent::Show ? QStringLiteral("show ") : QStringLiteral("hide ")) +
                        widget->objectName());
        // Returning false passes every event on unchanged, so watching alters nothing.
        return false;
    }
};

} // namespace

void NavigationTest::putOnScreen(int number)
{
    if (test::isPopUp(number)) {
        shell().popUp(number); // over the main window
        return;
    }
    if (number != 1)
        shell().move(1, number);
}

void NavigationTest::graph_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<int>("target");

    // target defaults to 0 for End and Hide rows, which never read it. A row is named like "Form1
    // Command1".
    auto row = [](int from, const char *control, Effect effect, int target = 0) {
        QTest::addRow("Form%d %s", from, control) << from << QString::fromUtf8(control) << effect << target;
    };

    row(1, "Command1", Effect::Move, 3);
    row(1, "Command2", Effect::Move, 4);
    row(1, "Command3", Effect::PopUp, 2);
    row(1, "Command4", Effect::End);
    row(1, "Label1", Effect::PopUp, 27);

    row(3, "Command1", Effect::Move, 1);
    row(3, "Command2", Effect::Move, 7);
    row(3, "Command3", Effect::Move, 13);
    row(3, "Command4", Effect::Move, 16);
    row(3, "Command5", Effect::Move, 21);
    row(3, "Command6", Effect::Move, 25);
    row(3, "Label2", Effect::PopUp, 28);

    row(4, "Command1", Effect::Move, 1);
    row(4, "Command2", Effect::Move, 5);
    row(4, "Command3", Effect::Move, 14);
    row(4, "Command5", Effect::Move, 18);
    row(4, "Command4", Effect::Move, 23);
    row(4, "Command7", Effect::Move, 26);
    row(4, "Label2", Effect::PopUp, 29);

    row(5, "Command1(0)", Effect::Move, 1);
    row(5, "Command2(0)", Effect::Move, 9); // the field says "1"
    row(5, "Command3", Effect::Move, 14);
    // Both Label2 controls on Form5 open the same help window.
    row(5, "Label2(0)", Effect::PopUp, 30);
    row(5, "Label2(1)", Effect::PopUp, 30);

    // Help windows of Forms 9, 10 and 11 in that order, indexed by w - 9: Form10's Label13 opens
    // 33.
    const int wordConnectionHelp[] = {31, 33, 34};
    for (int w = 9; w <= 11; ++w) {
        row(w, "Command1(0)", Effect::Move, 1);
        row(w, "Command3", Effect::Move, 14);
        row(w, "Command5", Effect::PopUp, 12);
        row(w, "Label13", Effect::PopUp, wordConnectionHelp[w - 9]);
    }
    // With "2" in the field Form10's button targets Form10 itself, so the expected screen is
    // Form10 alone.
    row(10, "Command2(0)", Effect::Move, 10); // the field says "2": stays
    // Forms 7 and 8 share controls, with index 1 on the way back and one help window, 32.
    for (int w = 7; w <= 8; ++w) {
        row(w, "Command1(1)", Effect::Move, 1);
        row(w, "Command3", Effect::Move, 13);
        row(w, "Label13", Effect::PopUp, 32);
    }
    row(13, "Command1(1)", Effect::Move, 1);
    row(13, "Command3", Effect::Move, 16);
    row(13, "Command5", Effect::PopUp, 6);
    row(13, "Label13", Effect::PopUp, 35);
    row(14, "Command1(0)", Effect::Move, 1);
    row(14, "Command3", Effect::Move, 18);
    row(14, "Command5", Effect::PopUp, 15);
    row(14, "Label17", Effect::PopUp, 36);
    row(16, "Command1(1)", Effect::Move, 1);
    row(16, "Command3", Effect::Move, 21);
    row(16, "Command5", Effect::PopUp, 17);
    row(16, "Lbl19", Effect::PopUp, 37);
    row(18, "Command1(0)", Effect::Move, 1);
    row(18, "Command3", Effect::Move, 23);
    row(18, "Command5", Effect::PopUp, 19);
    row(18, "Lbl19", Effect::PopUp, 38);
    row(21, "Command1(0)", Effect::Move, 1);
    row(21, "Command3", Effect::Move, 25);
    row(21, "Command5", Effect::PopUp, 22);
    row(21, "Lbl19", Effect::PopUp, 39);
    row(23, "Command1(1)", Effect::Move, 1);
    row(23, "Command3", Effect::Move, 26);
    row(23, "Command5", Effect::PopUp, 24);
    row(23, "Lbl19", Effect::PopUp, 40);
    // The last window of each grade chain, whose Command3 ends the program instead of moving on.
    for (int w = 25; w <= 26; ++w) {
        row(w, "Command1(0)", Effect::Move, 1);
        row(w, "Command3", Effect::End);
        row(w, "Lbl19", Effect::PopUp, 41);
    }
    // Every pop-up's Command1 hides it, leaving what was beneath.
    for (int w : test::popUpWindows)
        row(w, "Command1", Effect::Hide);
}

void NavigationTest::graph()
{
    QFETCH(int, from);
    QFETCH(QString, control);
    QFETCH(Effect, effect);
    QFETCH(int, target);

    putOnScreen(from);
    // Taken after putOnScreen, so a Hide row expects exactly this set less the pop-up.
    const QList<int> before = shownWindows();
    click(from, control);

    QList<int> expected;
    switch (effect) {
    case Effect::Move:
        expected = {target};
        break;
    case Effect::PopUp:
        expected = {from, target};
        break;
    case Effect::Hide:
        expected = before;
        expected.removeAll(from);
        break;
    // expected stays empty here, so the comparison below also checks that no window is left on
    // screen.
    case Effect::End:
        QVERIFY(shell().hasEnded());
        break;
    }
    // Sorted because the comparison with shownWindows() relies on ascending order, whatever order
    // the row gives, as in {from, target}.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shownWindows(), expected);
    // Every other effect must leave the program running.
    if (effect != Effect::End)
        QVERIFY(!shell().hasEnded());
}

void NavigationTest::moveShowsTheTargetBeforeHidingTheWindowLeft_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("variant"); // typed into the variant field first, unless empty
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("to");

    QTest::newRow("a grade") << 1 << ""
                             << "Command1" << 3;
    QTest::newRow("a topic") << 4 << ""
                             << "Command3" << 14;
    QTest::newRow("back from a menu") << 3 << ""
                                      << "Command1" << 1;
    QTest::newRow("a variant chosen") << 5 << "3"
                                      << "Command2(0)" << 11;
    QTest::newRow("another variant window") << 7 << "2"
                                            << "Command2(0)" << 8;
    QTest::newRow("the next task") << 13 << ""
                                   << "Command3" << 16;
    QTest::newRow("back from an exercise") << 14 << ""
                                           << "Command1(0)" << 1;
}

// So that a full-size window is on screen throughout, a move shows the window
// it goes to before it hides the one it leaves, whatever the window left does
// after.
void NavigationTest::moveShowsTheTargetBeforeHidingTheWindowLeft()
{
    QFETCH(int, from);
    QFETCH(QString, variant);
    QFETCH(QString, control);
    QFETCH(int, to);

    putOnScreen(from);
    if (!variant.isEmpty())
        type(from, QStringLiteral("Text2"), variant);
    // Created after putOnScreen and typing, so only the click's events are noted. Exactly two
    // entries are allowed: the target shown, then the window left hidden, with no other window
    // flashing between.
    WindowsShownAndHidden windows;
    click(from, control);
    QCOMPARE(windows.seen,
             (QStringList{QStringLiteral("show Form%1").arg(to), QStringLiteral("hide Form%1").arg(from)}));
}

void NavigationTest::gradeChainsEndWithExit_data()
{
    // The main window's button that opens the grade menu, and the windows in the order the chain
    // visits them, from that menu to the last.
    QTest::addColumn<int>("menuButton");
    QTest::addColumn<QList<int>>("chain");
    QTest::newRow("grade 7") << 1 << QList<int>{3, 7, 13, 16, 21, 25};
    QTest::newRow("grade 8") << 2 << QList<int>{4, 5, 14, 18, 23, 26};
}

// Grade 7 traced: Command1 shows Form3, whose Command2 opens Form7. Each Command3 then goes
// 7→13→16→21→25, and Form25's Command3 ends the program.
void NavigationTest::gradeChainsEndWithExit()
{
    QFETCH(int, menuButton);
    QFETCH(QList<int>, chain);
    click(1, QStringLiteral("Command%1").arg(menuButton));
    QCOMPARE(shownWindows(), QList<int>{chain[0]});
    click(chain[0], QStringLiteral("Command2"));
    // Stops before the last window, whose Command3 is checked apart for its caption and for ending
    // the program.
    for (qsizetype i = 1; i + 1 < chain.size(); ++i) {
        QCOMPARE(shownWindows(), QList<int>{chain[i]});
        click(chain[i], QStringLiteral("Command3"));
    }
    QCOMPARE(shownWindows(), QList<int>{chain.last()});
    QCOMPARE(text(chain.last(), QStringLiteral("Command3")), QStringLiteral("Выход"));
    click(chain.last(), QStringLiteral("Command3"));
    QVERIFY(shell().hasEnded());
    QVERIFY(shownWindows().isEmpty());
}

void NavigationTest::focusOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("order");
    // "Справка" follows the buttons, which keep their order.
    QTest::newRow("main window") << 1
                                 << test::names({"Command1", "Command2", "Command3", "Command4", "Label1"});
    QTest::newRow("grade 7") << 3
                             << test::names({"Command1", "Command2", "Command3", "Command4", "Command5",
                                             "Command6", "Label2"});
    // "Тире..." (Command4) before "Односоставные..." (Command5), though it stands below it.
    QTest::newRow("grade 8") << 4
                             << test::names({"Command1", "Command2", "Command3", "Command4", "Command5",
                                             "Command7", "Label2"});
}

void NavigationTest::focusOrder()
{
    QFETCH(int, number);
    QFETCH(QStringList, order);
    putOnScreen(number);
    // The first control of the ring must hold the focus as the window comes up.
    QCOMPARE(window(number)->focusWidget()->objectName(), order.first());
    // Tab goes round a ring: read it from the control that has the focus first.
    QStringList chain = focusChain(number);
    // If the name were absent, find returns end and rotate leaves the chain unchanged, so the
    // comparison still fails.
    std::rotate(chain.begin(), std::find(chain.begin(), chain.end(), order.first()), chain.end());
    QCOMPARE(chain, order);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
