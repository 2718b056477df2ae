/*
 * Tests the exercise frame in two ways. In the first, an ExerciseWindow is built from an in-window
 * table through Fixture, with a RecordingTopic and a RecordingNavigation injected. Those tests
 * call newTask, check and leaveTo directly, then read the Calls log, the navigation log and the
 * frame's child controls by object name. In the second, the real windows are opened by number
 * through the ShellTest shell to check their first-shown state, focus ring and single-task
 * behaviour. tableFaults passes edited copies of the table to tableFault and compares the message
 * it returns, where null means the table is sound.
 */
#include "controls/navigation.h"
#include "frame/exercisewindow.h"
#include "frame/topic.h"
#include "support/shelltest.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace parta;

namespace {

// Records what the frame asks of its topic.
struct Calls {
    // Counts startNewTask calls, which the frame makes even when the typed selection loads no
    // variant.
    int newTasks = 0;
    int leaves = 0;
    // Each variant passed to load, in call order; tests clear it to count only the calls made
    // after setup.
    QList<int> loads;
    // Each variant passed to check; this shows whether the frame checks the loaded variant or the
    // text currently in the field.
    QList<int> checks;
    std::vector<Verdict> verdicts; // what the next check finds, one per item
    // Returned by check as the error count; the frame writes it into the counter and raises the
    // praise window only when it is zero.
    int errors = 0;
};

// Three labels as items; the check hands back whatever verdicts the test set.
class RecordingTopic : public Topic {
public:
    // Holds a reference, so the Calls must outlive the topic; Fixture declares calls before
    // window, so calls is built first and destroyed last.
    explicit RecordingTopic(Calls &calls_) : calls(calls_) {}
    // Gives each label its own window colour (1,2,3) and text colour (4,5,6), so
    // checkPaintsTheVerdicts can tell the role the frame repainted from the one it left alone.
    void build(QWidget *window) override
    {
        for (const char *name : {"item1", "item2", "item3"}) {
            auto *label = new QLabel(window);
            label->setObjectName(QString::fromUtf8(name));
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, QColor(1, 2, 3));
            palette.setColor(QPalette::WindowText, QColor(4, 5, 6));
            label->setPalette(palette);
            items.push_back(label);
        }
    }
    void startNewTask() override { ++calls.newTasks; }
    void load(int variant) override { calls.loads.append(variant); }
    // Logs the variant and returns the three labels with whatever verdicts and error count the
    // test stored beforehand.
    ItemMarks check(int variant) override
    {
        calls.checks.append(variant);
        return {items, {calls.verdicts, calls.errors}};
    }
    void leave() override { ++calls.leaves; }

private:
    Calls &calls;
    std::vector<QWidget *> items;
};

// Stands in for the program's windows: records where the frame goes.
struct RecordingNavigation : Navigation {
    // Each frame transition is logged as a (from, to) pair; leaving window 14 for window 1 is
    // recorded as {14, 1}.
    void move(int from, int to) override { moves.append({from, to}); }
    void popUp(int number) override { popUps.append(number); }
    void hide(int number) override { hides.append(number); }
    void end() override { ++ends; }

    QList<std::pair<int, int>> moves;
    QList<int> popUps;
    QList<int> hides;
    int ends = 0;
};

// An in-window exercise of three variants, laid out like the real ones.
ExerciseWindowData inWindowTable(Reading reading, ItemColour marks = ItemColour::Background)
{
    // Window number 14 with three variants and the check button disabled until a task loads. Next
    // window is 18 and help window is 36. The names Text2, Command4, Label4 and Label16 are the
    // ones Fixture and the tests look up.
    return {
        {14, "Проба", fullSizeClient, {255, 255, 255}},
        {
            .loadedVariant = LabelRow{.name = "Label16", .rect = {2760, 7680, 210, 315}, .caption = "1"},
            .newTask = {"Command2(0)", {240, 7320, 1935, 735}, "Задание"},
            .variantField = TextBoxRow{.name = "Text2", .rect = {2400, 7440, 735, 615}, .text = "1"},
            .check = ButtonRow{"Command4", {3480, 7320, 1815, 735}, "Проверить"},
            .errorCounter = LabelRow{.name = "Label4", .rect = {6795, 7320, 735, 735}},
            .next = {"Command3", {7800, 7320, 1815, 735}, "Следующее задание"},
            .mainWindow = {"Command1(0)", {9840, 7320, 1695, 735}, "Главное окно"},
            .help = helpLabel("Label17", {120, 600, 1545, 510}),
        },
        {.kind = ExerciseKind::InWindow,
         .variants = 3,
         .selection = reading,
         .checkEnabledFirst = false,
         .marks = marks,
         .nextWindow = 18,
         .helpWindow = 36},
    };
}

// One change to a window's table, for the table checks.
using TableEdit = void (*)(ExerciseWindowData &);

// One exercise window on the recording topic and navigation.
struct Fixture {
    // Member order matters: calls and navigation are declared before window, so both already exist
    // when the ExerciseWindow constructor receives them.
    explicit Fixture(const ExerciseWindowData &data)
        : window(navigation, data, std::make_unique<RecordingTopic>(calls))
    {
    }
    // Each helper looks a control up by the object name given in inWindowTable.
    QLineEdit *field() { return window.findChild<QLineEdit *>(QStringLiteral("Text2")); }
    QWidget *checkButton() { return window.findChild<QWidget *>(QStringLiteral("Command4")); }
    QString counter() { return window.findChild<QLabel *>(QStringLiteral("Label4"))->text(); }
    // One-based, matching the names item1 to item3 that RecordingTopic::build gives its labels.
    QWidget *item(int i) { return window.findChild<QWidget *>(QStringLiteral("item%1").arg(i)); }

    Calls calls;
    RecordingNavigation navigation;
    ExerciseWindow window;
};

} // namespace

// Lets QTest data columns and QFETCH carry these enum values.
Q_DECLARE_METATYPE(ItemColour)
Q_DECLARE_METATYPE(Verdict)

class ExerciseFrameTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void inWindowSelection_data();
    void inWindowSelection();
    void checkUsesTheLoadedVariant();
    void checkPaintsTheVerdicts_data();
    void checkPaintsTheVerdicts();
    void inWindowLeaveEmptiesAndDisables();
    void inWindowFirstShown_data();
    void inWindowFirstShown();
    void singleTaskStartsAgain();
    void frameFocusOrder_data();
    void frameFocusOrder();
    void praiseOnlyWithoutErrors();
    void tableFaults_data();
    void tableFaults();
};

void ExerciseFrameTest::inWindowSelection_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("loads");
    QTest::addColumn<QString>("fieldAfter");
    QTest::addColumn<QString>("loadedAfter");

    // Two readings are compared. With WholeText, a whole number from 1 to 3, blanks allowed, loads
    // that variant. Empty, letters, out-of-range or several numbers load 1 and rewrite the field
    // to "1". With LeadingNumber only the number at the start of the text counts.
    const auto whole = Reading::WholeText;
    const auto leading = Reading::LeadingNumber;
    // The label starts at "3": a selection that loads nothing keeps it.
    QTest::newRow("whole: 2") << whole << "2" << QList<int>{2} << "2"
                              << "2";
    QTest::newRow("whole: blanks around") << whole << " 2 " << QList<int>{2} << " 2 "
                                          << "2";
    QTest::newRow("whole: empty") << whole << "" << QList<int>{1} << "1"
                                  << "1";
    QTest::newRow("whole: letters") << whole << "abc" << QList<int>{1} << "1"
                                    << "1";
    QTest::newRow("whole: four") << whole << "4" << QList<int>{1} << "1"
                                 << "1";
    QTest::newRow("whole: 1 2") << whole << "1 2" << QList<int>{1} << "1"
                                << "1";
    // The rows ending in "loads nothing" call load zero times and keep both the field and the
    // loaded label, which still shows the earlier "3".
    QTest::newRow("whole: 2abc loads nothing") << whole << "2abc" << QList<int>{} << "2abc"
                                               << "3";
    QTest::newRow("whole: 2.5 loads nothing") << whole << "2.5" << QList<int>{} << "2.5"
                                              << "3";
    QTest::newRow("leading: 2abc") << leading << "2abc" << QList<int>{2} << "2abc"
                                   << "2";
    QTest::newRow("leading: 1.5 loads nothing") << leading << "1.5" << QList<int>{} << "1.5"
                                                << "3";
    QTest::newRow("leading: 2,5") << leading << "2,5" << QList<int>{2} << "2,5"
                                  << "2";
    QTest::newRow("leading: 0") << leading << "0" << QList<int>{1} << "1"
                                << "1";
}

// The first newTask with "3" sets the loaded label to 3, so a row that loads nothing is visible as
// an unchanged label. Clearing loads then leaves only the second call's load in the log. newTasks
// is 2 because startNewTask runs on every press, and no row moves to another window.
void ExerciseFrameTest::inWindowSelection()
{
    QFETCH(Reading, reading);
    QFETCH(QString, typed);
    QFETCH(QList<int>, loads);
    QFETCH(QString, fieldAfter);
    QFETCH(QString, loadedAfter);

    Fixture f(inWindowTable(reading));
    f.field()->setText(QStringLiteral("3"));
    f.window.newTask();
    f.calls.loads.clear();
    f.field()->setText(typed);
    f.window.newTask();

    QCOMPARE(f.calls.loads, loads);
    QCOMPARE(f.field()->text(), fieldAfter);
    QCOMPARE(f.window.findChild<QLabel *>(QStringLiteral("Label16"))->text(), loadedAfter);
    QVERIFY(f.checkButton()->isEnabled());
    QCOMPARE(f.calls.newTasks, 2);
    QVERIFY(f.navigation.moves.isEmpty());
}

// Check starts disabled because checkEnabledFirst is false, and a call made while disabled reaches
// no topic. Variant 2 is loaded and the field is then retyped to "3"; check still receives 2, the
// loaded one. Afterwards the counter shows the 4 errors, check disables itself, the field is
// untouched and no praise pops up.
void ExerciseFrameTest::checkUsesTheLoadedVariant()
{
    Fixture f(inWindowTable(Reading::WholeText));
    QVERIFY(!f.checkButton()->isEnabled());
    f.window.check(); // disabled: no check
    QVERIFY(f.calls.checks.isEmpty());

    f.field()->setText(QStringLiteral("2"));
    f.window.newTask();
    f.field()->setText(QStringLiteral("3"));
    f.calls.errors = 4;
    f.window.check();
    QCOMPARE(f.calls.checks, QList<int>{2});
    QCOMPARE(f.counter(), QStringLiteral("4"));
    QVERIFY(!f.checkButton()->isEnabled());
    QCOMPARE(f.field()->text(), QStringLiteral("3"));
    QVERIFY(f.navigation.popUps.isEmpty());
}

void ExerciseFrameTest::checkPaintsTheVerdicts_data()
{
    QTest::addColumn<ItemColour>("marks");
    QTest::newRow("backgrounds") << ItemColour::Background;
    QTest::newRow("texts") << ItemColour::Text;
}

// Right paints the chosen role green, Wrong paints it red, and Unmarked keeps the build colour.
// The other colour role keeps its build value on every item, so the marks setting picks exactly
// one role.
void ExerciseFrameTest::checkPaintsTheVerdicts()
{
    QFETCH(ItemColour, marks);
    Fixture f(inWindowTable(Reading::WholeText, marks));
    f.window.newTask();
    f.calls.verdicts = {Verdict::Right, Verdict::Wrong, Verdict::Unmarked};
    f.calls.errors = 1;
    f.window.check();

    const QPalette::ColorRole marked =
        marks == ItemColour::Background ? QPalette::Window : QPalette::WindowText;
    const QPalette::ColorRole other =
        marks == ItemColour::Background ? QPalette::WindowText : QPalette::Window;
    const QColor before = marks == ItemColour::Background ? QColor(1, 2, 3) : QColor(4, 5, 6);
    QCOMPARE(f.item(1)->palette().color(marked), QColor(0, 255, 0));
    QCOMPARE(f.item(2)->palette().color(marked), QColor(255, 0, 0));
    QCOMPARE(f.item(3)->palette().color(marked), before); // unmarked: left as it was
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(f.item(i)->palette().color(other),
                 marks == ItemColour::Background ? QColor(4, 5, 6) : QColor(1, 2, 3));
    QCOMPARE(f.counter(), QStringLiteral("1"));
}

// Leaving after a check calls the topic's leave once, disables check, blanks the counter and asks
// navigation to move from 14 to the target.
void ExerciseFrameTest::inWindowLeaveEmptiesAndDisables()
{
    Fixture f(inWindowTable(Reading::WholeText));
    f.window.newTask();
    f.window.check();
    f.window.leaveTo(1);
    QCOMPARE(f.calls.leaves, 1);
    QVERIFY(!f.checkButton()->isEnabled());
    QCOMPARE(f.counter(), QString());
    QCOMPARE(f.navigation.moves, (QList<std::pair<int, int>>{{14, 1}}));
}

// For each real window the columns give the label holding the loaded variant, the control drawn
// over that label, and the name of the error counter, which is Label4 or Lbl.
void ExerciseFrameTest::inWindowFirstShown_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("loadedLabel");
    QTest::addColumn<QString>("coveredBy");
    QTest::addColumn<QString>("counter");

    QTest::newRow("Form14") << 14 << "Label16"
                            << "Text2"
                            << "Label4";
    QTest::newRow("Form16") << 16 << "Label18"
                            << "Command4"
                            << "Lbl";
    QTest::newRow("Form18") << 18 << "Label27"
                            << "Command4"
                            << "Label4";
    QTest::newRow("Form21") << 21 << "Label27"
                            << "Command4"
                            << "Label4";
    QTest::newRow("Form23") << 23 << "Label27"
                            << "Command4"
                            << "Lbl";
    QTest::newRow("Form25") << 25 << "Label27"
                            << "Command4"
                            << "Label4";
    QTest::newRow("Form26") << 26 << "Label27"
                            << "Command4"
                            << "Label4";
}

// Opens the window from window 1. It expects check disabled, an empty counter and variant "1"
// loaded. The loaded label must lie wholly inside the covering control's geometry. That control
// must also be the child found at the label's centre, so the label is hidden beneath it.
void ExerciseFrameTest::inWindowFirstShown()
{
    QFETCH(int, number);
    QFETCH(QString, loadedLabel);
    QFETCH(QString, coveredBy);
    QFETCH(QString, counter);

    shell().move(1, number);
    QVERIFY(!isEnabled(number, QStringLiteral("Command4")));
    QCOMPARE(text(number, counter), QString());
    QWidget *loaded = control(number, loadedLabel);
    QWidget *cover = control(number, coveredBy);
    QCOMPARE(text(number, loadedLabel), QStringLiteral("1"));
    QVERIFY(cover->geometry().contains(loaded->geometry()));
    QCOMPARE(window(number)->childAt(loaded->geometry().center()), cover);
}

// Window 13 is a single-task exercise. Check is enabled from the start, and Command2(0) carries
// the caption "Выполнить заново". Pressing it after a check re-enables check and blanks the Lbl
// counter.
void ExerciseFrameTest::singleTaskStartsAgain()
{
    shell().move(1, 13);
    QVERIFY(isEnabled(13, QStringLiteral("Command4")));
    QCOMPARE(text(13, QStringLiteral("Command2(0)")), QStringLiteral("Выполнить заново"));
    click(13, QStringLiteral("Command4"));
    QVERIFY(!isEnabled(13, QStringLiteral("Command4")));
    click(13, QStringLiteral("Command2(0)"));
    QVERIFY(isEnabled(13, QStringLiteral("Command4")));
    QCOMPARE(text(13, QStringLiteral("Lbl")), QString());
    // The check found errors (every comma missing), so no praise; starting
    // again shows and hides no window.
    QCOMPARE(shownWindows(), QList<int>{13});
}

// The first check reports one error and raises nothing. After a new task the check reports zero
// errors, so navigation pops up window 20 once and the counter reads "0".
void ExerciseFrameTest::praiseOnlyWithoutErrors()
{
    Fixture f(inWindowTable(Reading::WholeText));
    f.window.newTask();
    f.calls.errors = 1;
    f.window.check();
    QVERIFY(f.navigation.popUps.isEmpty());
    f.window.newTask();
    f.calls.errors = 0;
    f.window.check();
    QCOMPARE(f.navigation.popUps, QList<int>{20});
    QCOMPARE(f.counter(), QStringLiteral("0"));
}

// firstFocus is the focus widget right after the window opens. frameOrder lists the enabled frame
// controls in ring order, starting from the first one.
void ExerciseFrameTest::frameFocusOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("firstFocus");
    QTest::addColumn<QStringList>("frameOrder"); // the frame controls among the enabled ones

    QTest::newRow("Form7") << 7 << "Command4"
                           << test::names({"Command4", "Text2", "Command3", "Command2(0)", "Command1(1)"});
    // Form8's answer boxes come first, from the bottom up: its bottom box has the focus.
    QTest::newRow("Form8") << 8 << "Text6"
                           << test::names({"Command1(1)", "Command2(0)", "Command3", "Text2", "Command4"});
    QTest::newRow("Form13") << 13 << "Command1(1)"
                            << test::names(
                                   {"Command1(1)", "Command2(0)", "Command3", "Command4", "Command5"});
    QTest::newRow("Form16") << 16 << "Command3"
                            << test::names({"Command3", "Command1(1)", "Text2", "Command2(0)", "Command5"});
    QTest::newRow("Form18") << 18 << "Text2"
                            << test::names({"Text2", "Command3", "Command2(0)", "Command1(0)", "Command5"});
    QTest::newRow("Form21") << 21 << "Command1(0)"
                            << test::names({"Command1(0)", "Command2(0)", "Command3", "Text2", "Command5"});
    QTest::newRow("Form23") << 23 << "Command2(0)"
                            << test::names({"Command2(0)", "Text2", "Command1(1)", "Command3", "Command5"});
    QTest::newRow("Form25") << 25 << "Text2"
                            << test::names({"Text2", "Command3", "Command2(0)", "Command1(0)"});
    QTest::newRow("Form26") << 26 << "Text2"
                            << test::names({"Text2", "Command3", "Command2(0)", "Command1(0)"});
}

void ExerciseFrameTest::frameFocusOrder()
{
    QFETCH(int, number);
    QFETCH(QString, firstFocus);
    QFETCH(QStringList, frameOrder);
    shell().move(1, number);
    QCOMPARE(window(number)->focusWidget()->objectName(), firstFocus);
    // Controls that are not part of the frame (the exercise's items) are left out.
    QStringList chain = focusChain(number);
    // Erase-remove drops every non-frame name and keeps the relative order of the rest.
    chain.erase(std::remove_if(chain.begin(), chain.end(),
                               [&frameOrder](const QString &name) { return !frameOrder.contains(name); }),
                chain.end());
    // The chain is a ring: start it at the first frame control.
    std::rotate(chain.begin(), std::find(chain.begin(), chain.end(), frameOrder.first()), chain.end());
    // If frameOrder.first() were missing from the chain, find would return end and rotate would
    // leave the chain as it is, so the comparison would fail.
    QCOMPARE(chain, frameOrder);
}

// Every real window is built in the other tests, so every real table passes
// the check; here each row breaks one thing the frame relies on.
void ExerciseFrameTest::tableFaults_data()
{
    // Each row applies one TableEdit to a fresh in-window table and names the message tableFault
    // must return.
    QTest::addColumn<TableEdit>("edit");
    QTest::addColumn<QString>("fault"); // empty: the table is sound

    const QString noCounter =
        QStringLiteral("a window with \"Проверить\" shows its errors in an error counter row");
    const QString noField = QStringLiteral("only a single-task window goes without a variant field row");
    const QString noLoadedVariant =
        QStringLiteral("an in-window exercise keeps its variant in a loaded-variant row");
    const QString ruleMismatch =
        QStringLiteral("a \"Правило\" row goes with a rule window, and only with one");
    // Registers a row from a name, an edit function and the expected fault message.
    const auto row = [](const char *name, TableEdit edit, const QString &fault) {
        QTest::newRow(name) << edit << fault;
    };
    row(
        "sound", [](ExerciseWindowData &) {}, QString());
    // The first four rows are edits the check must accept: a next window of 0, a single-task
    // window with no field or loaded variant, and a rule row paired with a rule window.
    row(
        "\"Выход\" instead of a next window", [](ExerciseWindowData &t) { t.rules.nextWindow = 0; },
        QString());
    row(
        "single task without a field or a loaded variant",
        [](ExerciseWindowData &t) {
            t.rules.kind = ExerciseKind::SingleTask;
            t.layout.variantField.reset();
            t.layout.loadedVariant.reset();
        },
        QString());
    row(
        "a rule row and its window",
        [](ExerciseWindowData &t) {
            t.layout.rule = ButtonRow{"Command5", {9720, 1080, 2055, 375}, "Правило"};
            t.rules.ruleWindow = 15;
        },
        QString());
    row(
        "check without a counter", [](ExerciseWindowData &t) { t.layout.errorCounter.reset(); }, noCounter);
    row(
        "in-window without a field", [](ExerciseWindowData &t) { t.layout.variantField.reset(); }, noField);
    row(
        "chooser without a field",
        [](ExerciseWindowData &t) {
            t.rules.kind = ExerciseKind::VariantChooser;
            t.rules.variantWindows = {9, 10, 11};
            t.layout.variantField.reset();
        },
        noField);
    row(
        "in-window without a loaded variant", [](ExerciseWindowData &t) { t.layout.loadedVariant.reset(); },
        noLoadedVariant);
    row(
        "no variant", [](ExerciseWindowData &t) { t.rules.variants = 0; },
        QStringLiteral("a window without a variant"));
    row(
        "four variant windows",
        [](ExerciseWindowData &t) {
            t.rules.kind = ExerciseKind::WindowSwitching;
            t.rules.variants = 4;
            t.rules.variantWindows = {7, 8, 9};
            t.rules.ownVariant = 1;
        },
        QStringLiteral("more variants than variant windows"));
    row(
        "a variant without its window",
        [](ExerciseWindowData &t) {
            t.rules.kind = ExerciseKind::VariantChooser;
            t.rules.variantWindows = {9, 10, 0};
        },
        QStringLiteral("a variant without its window"));
    row(
        "a variant window without its own variant",
        [](ExerciseWindowData &t) {
            t.rules.kind = ExerciseKind::WindowSwitching;
            t.rules.variants = 2;
            t.rules.variantWindows = {7, 8};
            t.rules.ownVariant = 3;
        },
        QStringLiteral("a variant window without its own variant"));
    row(
        "no help window", [](ExerciseWindowData &t) { t.rules.helpWindow = 0; },
        QStringLiteral("no help window"));
    // Window 42 gets the same message as 0, so a help window number that names no window counts as
    // no help window.
    row(
        "help window Form42", [](ExerciseWindowData &t) { t.rules.helpWindow = 42; },
        QStringLiteral("no help window"));
    // An out-of-range next window has its own message, unlike a next window of 0, which is
    // accepted.
    row(
        "next window Form42", [](ExerciseWindowData &t) { t.rules.nextWindow = 42; },
        QStringLiteral("the next window is not a window"));
    row(
        "a rule row without a rule window",
        [](ExerciseWindowData &t) {
            t.layout.rule = ButtonRow{"Command5", {9720, 1080, 2055, 375}, "Правило"};
        },
        ruleMismatch);
    row(
        "a rule window without a rule row", [](ExerciseWindowData &t) { t.rules.ruleWindow = 15; },
        ruleMismatch);
}

// tableFault returns a C string or null. Null becomes an empty QString and matches the empty fault
// of the sound rows.
void ExerciseFrameTest::tableFaults()
{
    QFETCH(TableEdit, edit);
    QFETCH(QString, fault);
    ExerciseWindowData table = inWindowTable(Reading::WholeText);
    edit(table);
    const char *found = tableFault(table);
    QCOMPARE(found ? QString::fromUtf8(found) : QString(), fault);
}

QTEST_MAIN(ExerciseFrameTest)
#include "tst_exerciseframe.moc"
