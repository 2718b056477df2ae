/*
 * Drives the exercise windows through the shell that test::ShellTest provides and checks what the
 * pupil would see. Each case is a Script, a list of Step values built by small factory functions.
 * The two _data functions build table rows out of these scripts. leaveAndComeBack and variantField
 * open a window, press buttons and hand each script to run(). run() acts on or checks one step at
 * a time and stops at the first recorded failure. The topic drivers are fetched once in
 * initTestCase; open() and AnswerByTheKey steps use them to load a variant and answer its items.
 */
#include "exercises/loadedtexts.h"
#include "support/shelltest.h"
#include "support/topicdriver.h"

#include <QColor>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <tuple>

using namespace parta;

// Two things every exercise window goes through, one table each, a row per
// window and case: the pupil leaves the window and comes back to it, and the
// pupil types into its variant field and presses a button. A row says what the
// pupil does, step by step, and what the pupil then finds on screen.

namespace {

// One thing the pupil does on a window, or one thing the pupil finds there.
struct Step {
    // Selects how run() reads the other fields. Click, Type, AnswerByTheKey and Move act on the
    // windows. The remaining kinds compare what is on screen against `value`.
    enum Kind {
        Click,
        Type,
        AnswerByTheKey, // every item of the variant, through the topic's driver
        Move,           // the program brings up `value` from `window`, as a menu would
        Shows,          // the control's text
        Background,
        TextColour,
        Enabled,
        OnScreen, // the numbers of the windows on screen, in ascending order
    };
    // A default-built Step is a click on window 0 with no control.
    Kind kind = Click;
    // The form number, as in "Form9". OnScreen steps leave it at 0 because they compare the whole
    // list of windows instead.
    int window = 0;
    // The control name the shell helpers look up. It is empty for AnswerByTheKey, Move and
    // OnScreen.
    QString control;
    // Holds different things by kind: typed or expected text, a variant number, a target window, a
    // QColor, a bool or a QList<int>. run() converts it back accordingly.
    QVariant value;
};
using Script = QList<Step>;

// Each factory converts its literals from UTF-8, so Cyrillic text such as "Фонетика" reaches the
// widgets intact. A Click step carries no value.
Step clickOn(int window, const char *control)
{
    return {Step::Click, window, QString::fromUtf8(control), {}};
}

// The text travels in `value`, and run() passes it to type() unchanged.
Step typeInto(int window, const char *control, const char *text)
{
    return {Step::Type, window, QString::fromUtf8(control), QString::fromUtf8(text)};
}

// Stores the variant in `value`. run() then finds the driver with driverOf(window, variant), so
// the pair must match a driver's variant range and window.
Step answerByTheKey(int window, int variant)
{
    return {Step::AnswerByTheKey, window, {}, variant};
}

// `window` is where the move starts and `value` is where it goes. run() passes both to
// shell().move() in that order.
Step moveFrom(int window, int to)
{
    return {Step::Move, window, {}, to};
}

// This QString overload takes names built at run time, as texts() and the *Loaded helpers do.
Step sees(int window, const QString &control, const QString &text)
{
    return {Step::Shows, window, control, text};
}

Step sees(int window, const char *control, const char *text)
{
    return sees(window, QString::fromUtf8(control), QString::fromUtf8(text));
}

// `on` is the expected state. When it is true and the control is disabled, run() reports "is
// disabled".
Step enabled(int window, const char *control, bool on)
{
    return {Step::Enabled, window, QString::fromUtf8(control), on};
}

// The list must be in ascending order, because run() compares it whole against shownWindows() with
// QCOMPARE.
Step onScreen(const QList<int> &windows)
{
    return {Step::OnScreen, 0, {}, QVariant::fromValue(windows)};
}

// Adds one Shows step per control, all expecting the same text. An empty control list gives an
// empty script.
Script texts(int window, const QStringList &controls, const QString &text)
{
    Script script;
    for (const QString &control : controls)
        script.append(sees(window, control, text));
    return script;
}

// Wraps the colour in a QVariant, which run() unpacks with value<QColor>(). `kind` must be
// Background or TextColour for run() to read it as a colour.
Script colours(Step::Kind kind, int window, const QStringList &controls, const QColor &colour)
{
    Script script;
    for (const QString &control : controls)
        script.append(Step{kind, window, control, QVariant::fromValue(colour)});
    return script;
}

Script backgrounds(int window, const QStringList &controls, const QColor &colour)
{
    return colours(Step::Background, window, controls, colour);
}

Script textColours(int window, const QStringList &controls, const QColor &colour)
{
    return colours(Step::TextColour, window, controls, colour);
}

// Formats only the red, green and blue parts for failure messages; yellow, for example, prints as
// "(255, 255, 0)".
QString rgb(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Expected colours, compared with QColor's == against what background() or foreground() return for
// a control.
const QColor black(0, 0, 0);
const QColor green(0, 255, 0);
const QColor red(255, 0, 0);
const QColor yellow(255, 255, 0);
const QColor navy(0, 0, 128);
const QColor grey(192, 192, 192);
const QColor pink(255, 192, 192);
const QColor magenta(255, 0, 255);
const QColor cyan(0, 255, 255);

// The items of each window, by control name.
QStringList phrases() // Form9, Form10, Form11
{
    // Builds sixteen names, "l1" to "l16".
    QStringList names;
    for (int i = 1; i <= 16; ++i)
        names.append(QStringLiteral("l%1").arg(i));
    return names;
}
// Like the other box lists, it skips "Text2", which every window uses as its variant field.
const QStringList branchBoxes = test::names({"Text1", "Text3", "Text4", "Text5", "Text6"}); // Form7, Form8
// Twenty-seven boxes, "Text1" and "Text3" to "Text28".
const QStringList commaBoxes =                                                              // Form13
    test::names({"Text1",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",  "Text9",  "Text10",
                 "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19",
                 "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26", "Text27", "Text28"});
// Label6 and Label15 are the first and last of these, and kindsLoaded checks exactly those two.
const QStringList kindSentences = test::names({"Label6", "Label7", "Label8", "Label9", "Label10", "Label11",
                                               "Label12", "Label13", "Label14", "Label15"});
const QStringList kindBoxes = // Form14
    test::names({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"});
// Twelve labels. negationLoaded checks Label2 as the first and Label17 as the last.
const QStringList negationItems = // Form16, pair after pair
    test::names({"Label2", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
                 "Label14", "Label15", "Label16", "Label17"});
// Four question labels. Each one is followed by its four option labels in `options`.
const QStringList questions = test::names({"Label7", "Label12", "Label17", "Label22"}); // Form18
// Sixteen options, four per question. Label12, Label17 and Label22 are skipped because they are
// questions.
const QStringList options = // Form18, а) to г) of each question
    test::names({"Label8", "Label9", "Label10", "Label11", "Label13", "Label14", "Label15", "Label16",
                 "Label18", "Label19", "Label20", "Label21", "Label23", "Label24", "Label25", "Label26"});
// Form21 gets eighteen boxes, "Text1(0)" to "Text1(17)". Any other number gets fifteen, "Text1(0)"
// to "Text1(14)".
QStringList gappedBoxes(int window) // Form21, Form25, Form26
{
    QStringList names;
    for (int i = 0; i < (window == 21 ? 18 : 15); ++i)
        names.append(QStringLiteral("Text1(%1)").arg(i));
    return names;
}
// Twelve boxes. dashesLoaded pairs them by position with the twelve sentences of a variant.
const QStringList dashBoxes = // Form23
    test::names({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
                 "Text12", "Text13"});

// What the items of each window show after a reset, and which variant is loaded.
Script phrasesReset(int window)
{
    // All sixteen items on yellow with black text. No text is checked, because the phrases stay in
    // place.
    return backgrounds(window, phrases(), yellow) + textColours(window, phrases(), black);
}
Script branchesReset(int window)
{
    // Every branch box is empty on a grey background.
    return texts(window, branchBoxes, {}) + backgrounds(window, branchBoxes, grey);
}
Script commasCleared()
{
    // Fixed to Form13, the only window with comma boxes.
    return texts(13, commaBoxes, {}) + backgrounds(13, commaBoxes, cyan);
}
Script kindsCleared()
{
    // Empties both the sentence labels and the answer boxes, but colours only the boxes.
    return texts(14, kindSentences + kindBoxes, {}) + backgrounds(14, kindBoxes, yellow);
}
Script kindsLoaded(int variant)
{
    // Indexes test::predicateKindsEnds by variant - 1, so variant must be at least 1. For example,
    // kindsLoaded(2) expects row 1's two ends in Label6 and Label15, and "2" in Label16.
    return {sees(14, "Label6", test::predicateKindsEnds[variant - 1][0]),
            sees(14, "Label15", test::predicateKindsEnds[variant - 1][1]),
            sees(14, QStringLiteral("Label16"), QString::number(variant))};
}
Script negationUnmarked()
{
    // Checks only the background. Rows that reload a variant use it together with negationLoaded,
    // so the texts are not expected to be empty.
    return backgrounds(16, negationItems, magenta);
}
Script negationCleared()
{
    // The empty texts come first, then the magenta backgrounds.
    return texts(16, negationItems, {}) + negationUnmarked();
}
Script negationLoaded(int variant)
{
    // Same scheme as kindsLoaded, with test::negationEnds: Label2 and Label17 hold the ends, and
    // Label18 holds the variant number.
    return {sees(16, "Label2", test::negationEnds[variant - 1][0]),
            sees(16, "Label17", test::negationEnds[variant - 1][1]),
            sees(16, QStringLiteral("Label18"), QString::number(variant))};
}
Script oneMemberUnmarked()
{
    // Only the sixteen options are coloured. The question labels have no colour check.
    return backgrounds(18, options, yellow) + textColours(18, options, black);
}
Script oneMemberCleared()
{
    // Empties the questions and the options, then expects the unmarked colours.
    return texts(18, questions + options, {}) + oneMemberUnmarked();
}
Script oneMemberLoaded(int variant)
{
    // Label7 is the first question and Label26 the last option. Label27 shows the variant.
    return {sees(18, "Label7", test::oneMemberEnds[variant - 1][0]),
            sees(18, "Label26", test::oneMemberEnds[variant - 1][1]),
            sees(18, QStringLiteral("Label27"), QString::number(variant))};
}
Script gapsCleared(int window)
{
    // The boxes end up empty with navy text, for any of Form21, Form25 or Form26.
    return texts(window, gappedBoxes(window), {}) + textColours(window, gappedBoxes(window), navy);
}
Script dashesCleared()
{
    return texts(23, dashBoxes, {}) + textColours(23, dashBoxes, black);
}
Script dashesLoaded(int variant)
{
    // Expects sentence i of variant `variant` from test::dashSentences, read as UTF-8, in
    // dashBoxes[i]. Then it expects black text in every box and the variant number in Label27.
    Script script;
    for (int i = 0; i < 12; ++i)
        script.append(sees(23, dashBoxes[i], QString::fromUtf8(test::dashSentences[variant - 1][i])));
    return script + textColours(23, dashBoxes, black) +
           Script{sees(23, QStringLiteral("Label27"), QString::number(variant))};
}

} // namespace

// Registers Step with Qt's meta-type system, so Script can be a test-data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Step)

class ScenariosTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any row, so `drivers` is filled before open() or run() calls driverOf.
    void initTestCase() { drivers = test::topicDrivers(); }
    void leaveAndComeBack_data();
    // QtTest feeds each row from leaveAndComeBack_data to this slot, matching the two by the
    // "_data" suffix.
    void leaveAndComeBack();
    void variantField_data();
    void variantField();

private:
    // Brings the window up from the main window: as first shown (variant 0),
    // or with variant k loaded by its topic's driver.
    void open(int number, int variant);
    // Runs the steps in order and returns as soon as the current test has failed.
    void run(const Script &script);
    // Returns the driver whose variant `variant` shows in window `number`. If there is none, it
    // records a failure and returns null.
    test::TopicDriver *driverOf(int number, int variant);

    // These drivers are owned here. The raw pointers that driverOf returns stay valid for as long
    // as this vector lives.
    std::vector<std::unique_ptr<test::TopicDriver>> drivers;
};

// The first matching driver wins. Variant 0 never matches, because of the range check, so callers
// handle 0 themselves, as open() does.
test::TopicDriver *ScenariosTest::driverOf(int number, int variant)
{
    for (const auto &driver : drivers) {
        // Checks the range before calling window(variant), so no driver is asked about a variant
        // it does not have.
        if (variant >= 1 && variant <= driver->variants() && driver->window(variant) == number)
            return driver.get();
    }
    // qFail only records the failure and does not leave this function, which is why null is
    // returned after it.
    QTest::qFail(qPrintable(QStringLiteral("no topic shows variant %1 in Form%2").arg(variant).arg(number)),
                 __FILE__, __LINE__);
    return nullptr;
}

void ScenariosTest::open(int number, int variant)
{
    // With variant 0, the window is moved to from window 1 rather than through a driver.
    if (variant == 0)
        shell().move(1, number);
    else if (test::TopicDriver *driver = driverOf(number, variant))
        driver->open(shell(), variant);
}

void ScenariosTest::run(const Script &script)
{
    for (const Step &step : script) {
        // Labels failure messages, for example "Form9 l2". OnScreen steps print as "Form0 "
        // because they carry neither a window nor a control.
        const QString where = QStringLiteral("Form%1 %2").arg(step.window).arg(step.control);
        switch (step.kind) {
        case Step::Click:
            click(step.window, step.control);
            break;
        case Step::Type:
            type(step.window, step.control, step.value.toString());
            break;
        // Answers items 0 to items(variant) - 1, each with the flag set to true. The `driver &&`
        // guard skips the loop when driverOf has failed.
        case Step::AnswerByTheKey: {
            const int variant = step.value.toInt();
            test::TopicDriver *driver = driverOf(step.window, variant);
            for (int i = 0; driver && i < driver->items(variant); ++i)
                driver->answer(window(step.window), variant, i, true);
            break;
        }
        case Step::Move:
            shell().move(step.window, step.value.toInt());
            break;
        case Step::Shows: {
            const QString shown = text(step.window, step.control);
            // Both texts are cut to 100 characters in the message, so a very long text does not
            // fill the log.
            QVERIFY2(shown == step.value.toString(),
                     qPrintable(QStringLiteral("%1 shows \"%2\", not \"%3\"")
                                    .arg(where, shown.left(100), step.value.toString().left(100))));
            break;
        }
        case Step::Background:
        case Step::TextColour: {
            // Background steps read the control's background and TextColour steps its foreground.
            // The same message names which one it was.
            const QColor colour = step.kind == Step::Background
                                      ? background(control(step.window, step.control))
                                      : foreground(control(step.window, step.control));
            const QColor expected = step.value.value<QColor>();
            QVERIFY2(colour == expected,
                     qPrintable(QStringLiteral("%1 has the %2 colour %3, not %4")
                                    .arg(where,
                                         step.kind == Step::Background ? QStringLiteral("background")
                                                                       : QStringLiteral("text"),
                                         rgb(colour), rgb(expected))));
            break;
        }
        case Step::Enabled:
            // The message states the wrong state found. Expecting true and finding false reports
            // "is disabled".
            QVERIFY2(isEnabled(step.window, step.control) == step.value.toBool(),
                     qPrintable(where + (step.value.toBool() ? QStringLiteral(" is disabled")
                                                             : QStringLiteral(" is enabled"))));
            break;
        case Step::OnScreen:
            // QList<int> compares element by element, so both lists must be in the same order.
            QCOMPARE(shownWindows(), step.value.value<QList<int>>());
            break;
        }
        // QVERIFY2 and QCOMPARE already return from run() on their own. This check stops on
        // failures that the helpers or driverOf record without returning, so no later step runs
        // against a broken screen.
        if (QTest::currentTestFailed())
            return;
    }
}

void ScenariosTest::leaveAndComeBack_data()
{
    // The column order here must match the order of the << in each row below.
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("variant"); // loaded when the window is opened; 0: opened as first shown
    QTest::addColumn<Script>("before");
    QTest::addColumn<QString>("leave"); // the button that leaves
    QTest::addColumn<int>("target");    // the only window on screen then
    QTest::addColumn<Script>("back");   // the way back to the window
    QTest::addColumn<Script>("after");  // what the window shows then (and what the pupil does next)

    // Forwards to newRow in column order and converts `leave` from UTF-8.
    const auto row = [](const char *name, int number, int variant, const Script &before, const char *leave,
                        int target, const Script &back, const Script &after) {
        QTest::newRow(name) << number << variant << before << QString::fromUtf8(leave) << target << back
                            << after;
    };

    // Word connection: every way out resets the window; "Главное окно" puts
    // its own number into the field, and "Следующее задание" too, except in Form11.
    for (const auto &[number, leave, target, field] :
         {std::tuple{9, "Command1(0)", 1, "1"}, std::tuple{9, "Command3", 14, "1"},
          std::tuple{10, "Command1(0)", 1, "2"}, std::tuple{10, "Command3", 14, "2"},
          std::tuple{11, "Command1(0)", 1, "3"}, std::tuple{11, "Command3", 14, "7"}}) {
        // addRow formats the name, for example "Form11 checked: next task". The pupil clicks l2,
        // checks and types 7. After leaving and moving back, the field shows the tuple's text: "7"
        // for Form11 through Command3, and the window's own number otherwise.
        QTest::addRow("Form%d checked: %s", number, target == 1 ? "main window" : "next task")
            << number << 0
            << Script{clickOn(number, "l2"), clickOn(number, "Command4"), typeInto(number, "Text2", "7")}
            << QString::fromUtf8(leave) << target << Script{moveFrom(target, number)}
            << Script{sees(number, "Text2", field), sees(number, "Label4", ""),
                      enabled(number, "Command4", true)} +
                   phrasesReset(number);
    }
    // Away to a sibling by "Задание" and back by the sibling's: found reset,
    // while the sibling keeps its own number.
    row("Form9 selected: new task to Form10", 9, 0,
        {clickOn(9, "l1"), clickOn(9, "l5"), typeInto(9, "Text2", "2")}, "Command2", 10,
        {typeInto(10, "Text2", "1"), clickOn(10, "Command2(0)")},
        Script{sees(9, "Text2", "1"), sees(9, "Label4", ""), enabled(9, "Command4", true),
               sees(10, "Text2", "2")} +
            phrasesReset(9));
    // Form11 leaves its field on "Следующее задание"; its next "Задание" reads it.
    row("Form11, 9 typed: next task, back through Form5", 11, 0, {typeInto(11, "Text2", "9")}, "Command3", 14,
        {moveFrom(14, 5), typeInto(5, "Text2", "3"), clickOn(5, "Command2(0)")},
        {sees(11, "Text2", "9"), clickOn(11, "Command2(0)"), onScreen({9}), sees(11, "Text2", "3")});

    // Branches of linguistics, through the grade-7 menu: Form7 keeps what the
    // pupil typed, Form8 writes its own number.
    row("Form7 checked, 2 typed: main window", 7, 0,
        {typeInto(7, "Text1", "Фонетика"), typeInto(7, "Text2", "0"), clickOn(7, "Command4"),
         typeInto(7, "Text2", "2")},
        "Command1(1)", 1, {clickOn(1, "Command1"), clickOn(3, "Command2")},
        Script{sees(7, "Text2", "2"), sees(7, "Lbl", ""), enabled(7, "Command4", true)} + branchesReset(7));
    // The way back goes to Form7, types 2 there and presses its Command2(0), which brings up
    // Form8. Form8 is then expected to show "2", not the "1" typed before leaving.
    row("Form8 checked, 1 typed: main window", 8, 0,
        {typeInto(8, "Text6", "Фонетика"), typeInto(8, "Text2", "0"), clickOn(8, "Command4"),
         typeInto(8, "Text2", "1")},
        "Command1(1)", 1,
        {clickOn(1, "Command1"), clickOn(3, "Command2"), typeInto(7, "Text2", "2"),
         clickOn(7, "Command2(0)")},
        Script{sees(8, "Text2", "2"), sees(8, "Lbl", ""), enabled(8, "Command4", true)} + branchesReset(8));

    // Participial commas: every box empty on cyan, "Проверить" enabled.
    const Script commasAnswered = {typeInto(13, "Text3", ","), typeInto(13, "Text7", ","),
                                   typeInto(13, "Text9", "ы"), clickOn(13, "Command4")};
    // Shared by both Form13 rows. Form13 has no field check here, only Lbl, Command4 and the
    // cleared boxes.
    const Script commasBack = Script{sees(13, "Lbl", ""), enabled(13, "Command4", true)} + commasCleared();
    // Back through window 1's Command1 and then window 3's Command3.
    row("Form13 checked: main window", 13, 0, commasAnswered, "Command1(1)", 1,
        {clickOn(1, "Command1"), clickOn(3, "Command3")}, commasBack);
    // The way back starts from Form16, which leaves through its Command1(1) before taking the same
    // menu path as the row above.
    row("Form13 checked: next task", 13, 0, commasAnswered, "Command3", 16,
        {clickOn(16, "Command1(1)"), clickOn(1, "Command1"), clickOn(3, "Command3")}, commasBack);

    // The in-window exercises empty their items and disable "Проверить"; the
    // loaded-variant number stays.
    row("Form14 checked: main window", 14, 2,
        {answerByTheKey(14, 2), clickOn(14, "Command4"), clickOn(20, "Command1"), typeInto(14, "Text2", "7")},
        "Command1(0)", 1, {clickOn(1, "Command2"), clickOn(4, "Command3")},
        Script{sees(14, "Text2", "7"), sees(14, "Label4", ""), enabled(14, "Command4", false),
               sees(14, "Label16", "2")} +
            kindsCleared());
    // Marks Label2 and Label7, checks, and then types 7 into the field.
    const Script negationChecked = {clickOn(16, "Label2"), clickOn(16, "Label7"), clickOn(16, "Command4"),
                                    typeInto(16, "Text2", "7")};
    // The typed "7" stays in the field and Label18 still shows variant 2, but Command4 comes back
    // disabled and the items come back empty.
    const Script negationBack = Script{sees(16, "Text2", "7"), sees(16, "Lbl", ""),
                                       enabled(16, "Command4", false), sees(16, "Label18", "2")} +
                                negationCleared();
    // Back through window 1's Command1 and window 3's Command4.
    row("Form16 checked: main window", 16, 2, negationChecked, "Command1(1)", 1,
        {clickOn(1, "Command1"), clickOn(3, "Command4")}, negationBack);
    // From Form21 the way back leaves through its Command1(0) and ends at Form13's Command3, which
    // leads to Form16.
    row("Form16 checked: next task", 16, 2, negationChecked, "Command3", 21,
        {clickOn(21, "Command1(0)"), clickOn(1, "Command1"), clickOn(3, "Command3"), clickOn(13, "Command3")},
        negationBack);
    // Picks Label8 and Label14, checks, and types 7.
    const Script oneMemberChecked = {clickOn(18, "Label8"), clickOn(18, "Label14"), clickOn(18, "Command4"),
                                     typeInto(18, "Text2", "7")};
    // Unlike Form16, the typed 7 is not kept: the field returns to "1" while Label27 keeps "2".
    const Script oneMemberBack = Script{sees(18, "Text2", "1"), sees(18, "Label4", ""),
                                        enabled(18, "Command4", false), sees(18, "Label27", "2")} +
                                 oneMemberCleared();
    // Back through window 1's Command2 and window 4's Command5.
    row("Form18 checked: main window", 18, 2, oneMemberChecked, "Command1(0)", 1,
        {clickOn(1, "Command2"), clickOn(4, "Command5")}, oneMemberBack);
    // Leaves from Form23 and comes back through Form14's Command3.
    row("Form18 checked: next task", 18, 2, oneMemberChecked, "Command3", 23,
        {clickOn(23, "Command1(1)"), clickOn(1, "Command2"), clickOn(4, "Command3"), clickOn(14, "Command3")},
        oneMemberBack);
    // Every row opens variant 2. The target is 1 for the main window and 25 for Form21's next
    // task.
    for (const auto &[number, leave, target] :
         {std::tuple{21, "Command1(0)", 1}, std::tuple{21, "Command3", 25}, std::tuple{25, "Command1(0)", 1},
          std::tuple{26, "Command1(0)", 1}}) {
        // Types "ответ" into the second box, checks and types 7. After coming back, the field
        // shows "1", Label27 still shows "2", and the boxes are cleared with navy text.
        QTest::addRow("Form%d checked: %s", number, target == 1 ? "main window" : "next task")
            << number << 2
            << Script{typeInto(number, "Text1(1)", "ответ"), clickOn(number, "Command4"),
                      typeInto(number, "Text2", "7")}
            << QString::fromUtf8(leave) << target << Script{moveFrom(target, number)}
            << Script{sees(number, "Text2", "1"), sees(number, "Label4", ""),
                      enabled(number, "Command4", false), sees(number, "Label27", "2")} +
                   gapsCleared(number);
    }
    // Checks at once with nothing answered, then types 2. After coming back the field shows "1",
    // the variant stays 2, and the dash boxes are cleared.
    row("Form23 checked: main window", 23, 2, {clickOn(23, "Command4"), typeInto(23, "Text2", "2")},
        "Command1(1)", 1, {clickOn(1, "Command2"), clickOn(4, "Command4")},
        Script{sees(23, "Text2", "1"), sees(23, "Lbl", ""), enabled(23, "Command4", false),
               sees(23, "Label27", "2")} +
            dashesCleared());

    // Left after "Задание" without a check: "Проверить" is enabled again in
    // the window-switching windows and Form13, disabled in the in-window ones.
    const auto newTaskOnly = [](int number) {
        // Form9 names its new-task button "Command2"; the others use "Command2(0)". Command4 is
        // checked right after the press, before leaving.
        return Script{clickOn(number, number == 9 ? "Command2" : "Command2(0)"),
                      enabled(number, "Command4", true)};
    };
    // Expects field "1", an empty Label4 and the phrases reset, as after a check.
    row("Form9 new task: main window", 9, 0, newTaskOnly(9), "Command1(0)", 1, {moveFrom(1, 9)},
        Script{sees(9, "Text2", "1"), sees(9, "Label4", ""), enabled(9, "Command4", true)} + phrasesReset(9));
    // Form10 comes back with its own number "2" in the field.
    row("Form10 new task: next task", 10, 0, newTaskOnly(10), "Command3", 14, {moveFrom(14, 10)},
        Script{sees(10, "Text2", "2"), sees(10, "Label4", ""), enabled(10, "Command4", true)} +
            phrasesReset(10));
    // Form7 is back with "1" and Command4 enabled.
    row("Form7 new task: main window", 7, 0, newTaskOnly(7), "Command1(1)", 1, {moveFrom(1, 7)},
        Script{sees(7, "Text2", "1"), sees(7, "Lbl", ""), enabled(7, "Command4", true)} + branchesReset(7));
    // Form13 has no field check. Its boxes are back on cyan and Command4 is enabled.
    row("Form13 new task: next task", 13, 0, newTaskOnly(13), "Command3", 16, {moveFrom(16, 13)},
        Script{sees(13, "Lbl", ""), enabled(13, "Command4", true)} + commasCleared());
    // Shared by the main-window and next-task rows of Form14. The window was opened with variant 0
    // and comes back showing "1" in both the field and Label16.
    const Script kindsBack = Script{sees(14, "Text2", "1"), sees(14, "Label4", ""),
                                    enabled(14, "Command4", false), sees(14, "Label16", "1")} +
                             kindsCleared();
    // Back to Form14 by a direct move from window 1.
    row("Form14 new task: main window", 14, 0, newTaskOnly(14), "Command1(0)", 1, {moveFrom(1, 14)},
        kindsBack);
    // The next task for Form14 is Form18.
    row("Form14 new task: next task", 14, 0, newTaskOnly(14), "Command3", 18, {moveFrom(18, 14)}, kindsBack);
    // Command4 comes back disabled here, unlike the row for Form9.
    row("Form16 new task: main window", 16, 0, newTaskOnly(16), "Command1(1)", 1, {moveFrom(1, 16)},
        Script{sees(16, "Text2", "1"), sees(16, "Lbl", ""), enabled(16, "Command4", false),
               sees(16, "Label18", "1")} +
            negationCleared());
    // The next task for Form18 is Form23.
    row("Form18 new task: next task", 18, 0, newTaskOnly(18), "Command3", 23, {moveFrom(23, 18)},
        Script{sees(18, "Text2", "1"), sees(18, "Label4", ""), enabled(18, "Command4", false),
               sees(18, "Label27", "1")} +
            oneMemberCleared());
    // Opened with variant 0, so the row expects "1" in Label27 after coming back.
    for (const int number : {21, 25, 26}) {
        QTest::addRow("Form%d new task: main window", number)
            << number << 0 << newTaskOnly(number) << QStringLiteral("Command1(0)") << 1
            << Script{moveFrom(1, number)}
            << Script{sees(number, "Text2", "1"), sees(number, "Label4", ""),
                      enabled(number, "Command4", false), sees(number, "Label27", "1")} +
                   gapsCleared(number);
    }
    // The next task for Form23 is Form26.
    row("Form23 new task: next task", 23, 0, newTaskOnly(23), "Command3", 26, {moveFrom(26, 23)},
        Script{sees(23, "Text2", "1"), sees(23, "Lbl", ""), enabled(23, "Command4", false),
               sees(23, "Label27", "1")} +
            dashesCleared());
}

// Opens the window, runs `before`, leaves by `leave`, and checks that only `target` is on screen.
// It then runs `back`, checks that only `number` is on screen, and runs `after`.
void ScenariosTest::leaveAndComeBack()
{
    QFETCH(int, number);
    QFETCH(int, variant);
    QFETCH(Script, before);
    QFETCH(QString, leave);
    QFETCH(int, target);
    QFETCH(Script, back);
    QFETCH(Script, after);

    open(number, variant);
    run(before);
    // A failure inside run() returns only from run(), so this function has to stop on its own.
    if (QTest::currentTestFailed())
        return;
    click(number, leave);
    // Exactly one window, the target, must be on screen.
    QCOMPARE(shownWindows(), QList<int>{target});
    run(back);
    if (QTest::currentTestFailed())
        return;
    // Only the window under test is on screen after the way back.
    QCOMPARE(shownWindows(), QList<int>{number});
    run(after);
}

// Each row types into Text2 and may press one button. It then compares the windows on screen and
// the field text before running `after`.
void ScenariosTest::variantField_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("variant"); // loaded when the window is opened; 0: opened as first shown
    QTest::addColumn<Script>("before");
    QTest::addColumn<QString>("typed"); // into the variant field, after `before`
    QTest::addColumn<QString>("press"); // then; empty: nothing
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("field"); // the variant field of the window typed into
    QTest::addColumn<Script>("after");  // what the pupil finds (and does next)

    // Forwards to newRow in column order, converting the three strings from UTF-8.
    const auto row = [](const char *name, int number, int variant, const Script &before, const char *typed,
                        const char *press, const QList<int> &shown, const char *field, const Script &after) {
        QTest::newRow(name) << number << variant << before << QString::fromUtf8(typed)
                            << QString::fromUtf8(press) << shown << QString::fromUtf8(field) << after;
    };

    // Every window: "Задание" pressed with the field as first shown, then "7"
    // typed and one button pressed.
    const auto newTaskFirst = [](int number) {
        // Presses Command2(0) on a window first shown, then expects that window alone on screen.
        return Script{clickOn(number, "Command2(0)"), onScreen({number})};
    };
    // Form7 sets its field back to "1" on check and on next task, but keeps "7" on the main-window
    // button.
    row("Form7 new task: 7, check", 7, 0, newTaskFirst(7), "7", "Command4", {7}, "1", {});
    row("Form7 new task: 7, next task", 7, 0, newTaskFirst(7), "7", "Command3", {13}, "1", {});
    row("Form7 new task: 7, main window", 7, 0, newTaskFirst(7), "7", "Command1(1)", {1}, "7", {});
    // Form8 works the other way: it keeps "7" on check, writes "2" when leaving, and its new task
    // brings up Form7.
    row("Form8 new task: 7, check", 8, 0, newTaskFirst(8), "7", "Command4", {8}, "7", {});
    row("Form8 new task: 7, next task", 8, 0, newTaskFirst(8), "7", "Command3", {13}, "2", {});
    row("Form8 new task: 7, main window", 8, 0, newTaskFirst(8), "7", "Command1(1)", {1}, "2", {});
    row("Form8 new task: 7, new task", 8, 0, newTaskFirst(8), "7", "Command2(0)", {7}, "2", {});
    // Form14 keeps "7" in both cases.
    row("Form14 new task: 7, main window", 14, 0, newTaskFirst(14), "7", "Command1(0)", {1}, "7", {});
    row("Form14 new task: 7, check", 14, 0, newTaskFirst(14), "7", "Command4", {14}, "7", {});
    row("Form16 new task: 7, next task", 16, 0, newTaskFirst(16), "7", "Command3", {21}, "7", {});
    // Form18 writes "1" whether it goes to the main window or to Form23.
    row("Form18 new task: 7, main window", 18, 0, newTaskFirst(18), "7", "Command1(0)", {1}, "1", {});
    row("Form18 new task: 7, next task", 18, 0, newTaskFirst(18), "7", "Command3", {23}, "1", {});
    row("Form21 new task: 7, next task", 21, 0, newTaskFirst(21), "7", "Command3", {25}, "1", {});
    row("Form23 new task: 7, main window", 23, 0, newTaskFirst(23), "7", "Command1(1)", {1}, "1", {});
    row("Form25 new task: 7, main window", 25, 0, newTaskFirst(25), "7", "Command1(0)", {1}, "1", {});
    row("Form26 new task: 7, main window", 26, 0, newTaskFirst(26), "7", "Command1(0)", {1}, "1", {});
    // Form26 keeps "7" when checking, but writes "1" when going to the main window, as in the row
    // above.
    row("Form26 new task: 7, check", 26, 0, newTaskFirst(26), "7", "Command4", {26}, "7", {});

    // Form5, the chooser: "Задание" moves to the variant's window.
    for (const auto &[name, typed, shown, field] :
         {std::tuple{"1", "1", 9, "1"}, std::tuple{"2", "2", 10, "2"}, std::tuple{"3", "3", 11, "3"},
          std::tuple{"blanks around 3", " 3 ", 11, " 3 "}, std::tuple{"empty", "", 9, "1"},
          std::tuple{"letters", "abc", 9, "1"}, std::tuple{"zero", "0", 9, "1"},
          std::tuple{"four", "4", 9, "1"}, std::tuple{"1 2", "1 2", 9, "1"},
          std::tuple{"2abc moves nowhere", "2abc", 5, "2abc"},
          std::tuple{"1.5 moves nowhere", "1.5", 5, "1.5"}})
        row(qPrintable(QStringLiteral("Form5: %1, new task").arg(QString::fromUtf8(name))), 5, 0, {}, typed,
            "Command2(0)", {shown}, field, {});

    // Form9 to Form11: the check reads the window, whatever the field says.
    row("Form9 answered: 3, check", 9, 0, {answerByTheKey(9, 1)}, "3", "Command4", {9, 20}, "3",
        {sees(9, "Label4", "0")});
    // A check brings up window 20 beside the exercise, and Label4 shows "0". The field keeps
    // "abc", because the check reads the answered items, not the field.
    row("Form10 answered: abc, check", 10, 0, {answerByTheKey(10, 2)}, "abc", "Command4", {10, 20}, "abc",
        {sees(10, "Label4", "0")});
    // Here the typed "1" does not survive the check: the field then shows "3", Form11's own
    // number.
    row("Form11 answered: 1, check", 11, 0, {answerByTheKey(11, 3)}, "1", "Command4", {11, 20}, "3",
        {sees(11, "Label4", "0")});
    // Their "Задание" resets the window and puts its own number back, whichever
    // window comes up (variant 0: the window stays).
    const struct {
        // The row's name suffix.
        const char *name;
        // The text typed into the field.
        const char *typed;
        // 1 to 3, or 0 when the text selects nothing.
        int variant;
    } switches[] = {
        {"1", "1", 1},       {"2", "2", 2},
        {"3", "3", 3},       {"empty", "", 1},
        {"zero", "0", 1},    {"minus one", "-1", 1},
        {"four", "4", 1},    {"letters", "abc", 1},
        {"1 2", "1 2", 1},   {"blank then 2", " 2", 2},
        {"plus 3", "+3", 3}, {"02", "02", 2},
        {"2abc", "2abc", 0}, {"2,5", "2,5", 0},
        {"2.5", "2.5", 0},   {"2.0", "2.0", 2},
    };
    // Every case in `switches` is run for each of Form9, Form10 and Form11.
    for (int number = 9; number <= 11; ++number) {
        for (const auto &c : switches) {
            // Form9's own number is "1", Form10's "2" and Form11's "3". The field shows that
            // number whichever window comes up.
            const char *own = number == 9 ? "1" : number == 10 ? "2" : "3";
            // For example, Form10 with "+3" expects {11} on screen and "2" in the field. Form9
            // with "2abc" expects {9}.
            row(qPrintable(QStringLiteral("Form%1 checked: %2, new task")
                               .arg(number)
                               .arg(QString::fromUtf8(c.name))),
                number, 0, {clickOn(number, "l1"), clickOn(number, "Command4")}, c.typed,
                number == 9 ? "Command2" : "Command2(0)", {c.variant == 0 ? number : 8 + c.variant}, own,
                Script{sees(number, "Label4", ""), enabled(number, "Command4", true)} + phrasesReset(number));
        }
    }

    // Form7 and Form8: "Задание" resets the window, switches by the whole text
    // and writes the window's own number; the sibling comes up as first shown.
    // "Проверить" checks the window on screen.
    for (const auto &[number, name, typed, press, shown, field] :
         {std::tuple{7, "1 stays", "1", "Command2(0)", 7, "1"},
          std::tuple{7, "2 switches", "2", "Command2(0)", 8, "1"},
          std::tuple{7, "leading blank, 2 switches", " 2", "Command2(0)", 8, "1"},
          std::tuple{7, "empty", "", "Command2(0)", 7, "1"}, std::tuple{7, "0", "0", "Command2(0)", 7, "1"},
          std::tuple{7, "3", "3", "Command2(0)", 7, "1"}, std::tuple{7, "-1", "-1", "Command2(0)", 7, "1"},
          std::tuple{7, "abc", "abc", "Command2(0)", 7, "1"},
          std::tuple{7, "2а is no whole number, stays", "2а", "Command2(0)", 7, "1"},
          std::tuple{7, "2 then check", "2", "Command4", 7, "1"},
          std::tuple{8, "2 stays", "2", "Command2(0)", 8, "2"},
          std::tuple{8, "1 switches", "1", "Command2(0)", 7, "2"},
          std::tuple{8, "leading blank, 2 stays", " 2", "Command2(0)", 8, "2"},
          std::tuple{8, "empty", "", "Command2(0)", 7, "2"}, std::tuple{8, "0", "0", "Command2(0)", 7, "2"},
          std::tuple{8, "3", "3", "Command2(0)", 7, "2"}, std::tuple{8, "abc", "abc", "Command2(0)", 7, "2"},
          std::tuple{8, "2а is no whole number, stays", "2а", "Command2(0)", 8, "2"},
          std::tuple{8, "1 then check", "1", "Command4", 8, "1"}}) {
        // "Фонетика" answers row 1 of Form7 and row 5 of Form8.
        const char *phonetics = number == 7 ? "Text1" : "Text6";
        // A check marks the answered box instead of resetting the window.
        const bool check = qstrcmp(press, "Command4") == 0;
        Script after;
        if (check) {
            // The phonetics box turns green, Lbl shows "4", and Command4 becomes disabled.
            after = backgrounds(number, {QString::fromUtf8(phonetics)}, green) +
                    Script{sees(number, "Lbl", "4"), enabled(number, "Command4", false)};
        } else {
            // The window is reset whenever Задание was pressed, whether or not its sibling came
            // up.
            after =
                Script{sees(number, "Lbl", ""), enabled(number, "Command4", true)} + branchesReset(number);
            // Maps Form7 to Form8 and Form8 to Form7.
            const int sibling = 15 - number;
            // When the sibling is on screen, it is first shown: Text1 is pink, and Text2 holds
            // sibling - 6, which is "2" for Form8 and "1" for Form7.
            if (shown == sibling)
                after += backgrounds(sibling, {QStringLiteral("Text1")}, pink) +
                         Script{sees(sibling, QStringLiteral("Text2"), QString::number(sibling - 6))};
        }
        // For example, "Form8 answered: 1 switches" types "Фонетика" into Text6, then "1", presses
        // Command2(0), and expects {7} with "2" left in Form8's field.
        row(qPrintable(QStringLiteral("Form%1 answered: %2").arg(number).arg(QString::fromUtf8(name))),
            number, 0, {typeInto(number, phonetics, "Фонетика")}, typed, press, {shown}, field, after);
    }

    // Form14 selects by the whole text; a fraction loads nothing.
    const auto kinds = [&row](const char *name, const char *typed, int loaded, const char *field) {
        // Opens variant 3 and types "2" into Text1. After the switch, the loaded variant's ends
        // are expected, Text1 is empty on yellow and Command4 is enabled.
        row(name, 14, 3, {typeInto(14, "Text1", "2")}, typed, "Command2(0)", {14}, field,
            kindsLoaded(loaded) + Script{sees(14, "Text1", ""), enabled(14, "Command4", true)} +
                backgrounds(14, {QStringLiteral("Text1")}, yellow));
    };
    // Loads variant 1 and leaves "1" in the field.
    kinds("Form14 variant 3 answered: 1, new task", "1", 1, "1");
    kinds("Form14 variant 3 answered: 2, new task", "2", 2, "2");
    // The blanks are tolerated: variant 2 loads, and the field keeps " 2 " as typed.
    kinds("Form14 variant 3 answered: blanks around 2, new task", " 2 ", 2, " 2 ");
    // Empty input falls back to variant 1, and "1" is written into the field.
    kinds("Form14 variant 3 answered: empty, new task", "", 1, "1");
    kinds("Form14 variant 3 answered: 0, new task", "0", 1, "1");
    kinds("Form14 variant 3 answered: 4, new task", "4", 1, "1");
    kinds("Form14 variant 3 answered: letters, new task", "abc", 1, "1");
    kinds("Form14 variant 3 answered: minus one, new task", "-1", 1, "1");
    // Variant 3 stays loaded, and the field keeps "2abc".
    kinds("Form14 variant 3 answered: 2abc loads nothing, new task", "2abc", 3, "2abc");
    kinds("Form14 variant 3 answered: 2.5 loads nothing, new task", "2.5", 3, "2.5");
    // 1 << 20 gives 1048576 copies of "2". This row expects variant 1 and the field reset to "1".
    // It calls newRow directly because the text is a QString, not a C string.
    QTest::newRow("Form14 variant 3 answered: pasted megabyte, new task")
        << 14 << 3 << Script{typeInto(14, "Text1", "2")} << QString(1 << 20, u'2')
        << QStringLiteral("Command2(0)") << QList<int>{14} << QStringLiteral("1")
        << kindsLoaded(1) + Script{sees(14, "Text1", ""), enabled(14, "Command4", true)} +
               backgrounds(14, {QStringLiteral("Text1")}, yellow);
    // Answered by the key for variant 2 and then checked with "3" typed. Window 20 comes up and
    // Label4 shows "0".
    row("Form14 variant 2 answered: 3, check", 14, 2, {answerByTheKey(14, 2)}, "3", "Command4", {14, 20}, "3",
        {sees(14, "Label4", "0")});

    // Form16 reads the leading number; a fraction loads nothing.
    const auto negation = [&row](const char *name, const char *typed, int loaded, const char *field) {
        // Marks Label2 and Label7 and checks before typing. After the switch, `loaded` is shown on
        // an unmarked window with Lbl empty and Command4 enabled.
        row(name, 16, 3, {clickOn(16, "Label2"), clickOn(16, "Label7"), clickOn(16, "Command4")}, typed,
            "Command2(0)", {16}, field,
            negationLoaded(loaded) + negationUnmarked() +
                Script{sees(16, "Lbl", ""), enabled(16, "Command4", true)});
    };
    negation("Form16 variant 3 checked: 2, new task", "2", 2, "2");
    negation("Form16 variant 3 checked: blank then 2, new task", " 2", 2, " 2");
    // Unlike Form14, the leading 2 is read here, and the field keeps "2abc".
    negation("Form16 variant 3 checked: 2abc, new task", "2abc", 2, "2abc");
    negation("Form16 variant 3 checked: 2,9 the comma ends the number, new task", "2,9", 2, "2,9");
    // The digits join into 12, which falls back to variant 1 and writes "1".
    negation("Form16 variant 3 checked: 1 2 reads 12, new task", "1 2", 1, "1");
    // Variant 3 stays loaded, and the field keeps "2.9".
    negation("Form16 variant 3 checked: 2.9 loads nothing, new task", "2.9", 3, "2.9");
    negation("Form16 variant 3 checked: 2.5 loads nothing, new task", "2.5", 3, "2.5");
    // "2.0" loads variant 2 and keeps the field as typed.
    negation("Form16 variant 3 checked: 2.0, new task", "2.0", 2, "2.0");
    negation("Form16 variant 3 checked: 4, new task", "4", 1, "1");
    // Falls back to 1 and writes "1", unlike 2.5 and 2.9.
    negation("Form16 variant 3 checked: 3.5, new task", "3.5", 1, "1");
    negation("Form16 variant 3 checked: 0.5, new task", "0.5", 1, "1");
    negation("Form16 variant 3 checked: 0, new task", "0", 1, "1");
    negation("Form16 variant 3 checked: minus one, new task", "-1", 1, "1");
    negation("Form16 variant 3 checked: letters, new task", "abc", 1, "1");
    negation("Form16 variant 3 checked: empty, new task", "", 1, "1");
    // A million copies of "2", the same length as the Form14 row, lead to variant 1 and the field
    // "1".
    QTest::newRow("Form16 variant 3 checked: pasted megabyte of 2, new task")
        << 16 << 3 << Script{clickOn(16, "Label2"), clickOn(16, "Label7"), clickOn(16, "Command4")}
        << QString(1 << 20, u'2') << QStringLiteral("Command2(0)") << QList<int>{16} << QStringLiteral("1")
        << negationLoaded(1) + negationUnmarked() +
               Script{sees(16, "Lbl", ""), enabled(16, "Command4", true)};
    // Window 20 comes up beside Form16, and Lbl shows "0".
    row("Form16 variant 2 answered: 3, check", 16, 2, {answerByTheKey(16, 2)}, "3", "Command4", {16, 20}, "3",
        {sees(16, "Lbl", "0")});
    // Nothing loaded yet: the empty labels are checked against variant 1.
    row("Form16 first shown: 1.5, new task", 16, 0, {}, "1.5", "Command2(0)", {16}, "1.5",
        Script{sees(16, "Label2", ""), sees(16, "Label18", "1"), enabled(16, "Command4", true),
               clickOn(16, "Command4"), sees(16, "Lbl", "6")} +
            backgrounds(16, test::names({"Label2", "Label9", "Label11", "Label12", "Label14", "Label17"}),
                        magenta) +
            backgrounds(16, test::names({"Label7", "Label8", "Label10", "Label13", "Label15", "Label16"}),
                        red));

    // Form18 reads the leading number, as Form16.
    const auto oneMember = [&row](const char *name, const char *typed, int loaded, const char *field) {
        // Picks Label8 and Label11 and checks. After the switch, the loaded variant is shown
        // unmarked with Label4 empty.
        row(name, 18, 3, {clickOn(18, "Label8"), clickOn(18, "Label11"), clickOn(18, "Command4")}, typed,
            "Command2(0)", {18}, field,
            oneMemberLoaded(loaded) + oneMemberUnmarked() +
                Script{sees(18, "Label4", ""), enabled(18, "Command4", true)});
    };
    oneMember("Form18 variant 3 checked: 2, new task", "2", 2, "2");
    oneMember("Form18 variant 3 checked: blank then 2, new task", " 2", 2, " 2");
    // As with Form16, the leading 2 is read and the field keeps "2abc".
    oneMember("Form18 variant 3 checked: 2abc, new task", "2abc", 2, "2abc");
    oneMember("Form18 variant 3 checked: 2,9 the comma ends the number, new task", "2,9", 2, "2,9");
    // Read as 12, which falls back to variant 1.
    oneMember("Form18 variant 3 checked: 1 2 reads 12, new task", "1 2", 1, "1");
    // Variant 3 stays loaded, and the field keeps the typed text.
    oneMember("Form18 variant 3 checked: 2.9 loads nothing, new task", "2.9", 3, "2.9");
    oneMember("Form18 variant 3 checked: 4, new task", "4", 1, "1");
    oneMember("Form18 variant 3 checked: 3.5, new task", "3.5", 1, "1");
    oneMember("Form18 variant 3 checked: 0, new task", "0", 1, "1");
    oneMember("Form18 variant 3 checked: minus one, new task", "-1", 1, "1");
    oneMember("Form18 variant 3 checked: letters, new task", "abc", 1, "1");
    oneMember("Form18 variant 3 checked: empty, new task", "", 1, "1");
    // The right options of variant 3: г, а, б, г.
    row("Form18 variant 3 answered: 1, check", 18, 3, {answerByTheKey(18, 3)}, "1", "Command4", {18, 20}, "1",
        Script{sees(18, "Label4", "0")} +
            textColours(18, test::names({"Label11", "Label13", "Label19", "Label26"}), green) +
            textColours(18,
                        test::names({"Label8", "Label9", "Label10", "Label14", "Label15", "Label16",
                                     "Label18", "Label20", "Label21", "Label23", "Label24", "Label25"}),
                        black));

    // Form21, Form25, Form26: variant 2 loaded, its first word answered by the
    // key and checked; then the field changes. A fraction loads nothing, and
    // the same answer is checked once more.
    for (const auto &[number, name, typed, newTask, field, firstBox, right] :
         {std::tuple{21, "2а", "2а", true, "2а", "наполн н", false},
          std::tuple{21, "2.5", "2.5", true, "1", "обещ нный", false},
          std::tuple{21, "0", "0", true, "1", "обещ нный", false},
          std::tuple{21, "abc", "abc", true, "1", "обещ нный", false},
          std::tuple{21, "empty", "", true, "1", "обещ нный", false},
          std::tuple{21, "1.5 loads nothing", "1.5", true, "1.5", "наполнен", true},
          std::tuple{21, "1 without Задание", "1", false, "1", "наполнен", true},
          std::tuple{25, "2а", "2а", true, "2а", "п чтальон", false},
          std::tuple{25, "abc", "abc", true, "1", "г рлянда", false},
          std::tuple{25, "1.5 loads nothing", "1.5", true, "1.5", "почтальон", true},
          std::tuple{26, "2.5", "2.5", true, "1", "тр мвай", false},
          std::tuple{26, "1.5 loads nothing", "1.5", true, "1.5", "конгресс", true},
          std::tuple{26, "1 without Задание", "1", false, "1", "конгресс", true}}) {
        // The first word of variant 2 of each window.
        const char *word = number == 21 ? "наполнен" : number == 25 ? "почтальон" : "конгресс";
        // Every row types the first word of variant 2 into the first box before anything else.
        Script before = {typeInto(number, "Text1(0)", word)};
        Script after;
        // When Задание is pressed, the word is checked first and turns green. Afterwards the box
        // is navy and Label4 is empty.
        if (newTask) {
            before += Script{clickOn(number, "Command4")} +
                      textColours(number, {QStringLiteral("Text1(0)")}, green);
            after =
                textColours(number, {QStringLiteral("Text1(0)")}, navy) + Script{sees(number, "Label4", "")};
        }
        // The first box is then expected to hold `firstBox`. It is checked again and turns green
        // when `right` is true, red otherwise, and the field finally shows `field`.
        after += Script{sees(number, "Text1(0)", firstBox), enabled(number, "Command4", true),
                        clickOn(number, "Command4")} +
                 textColours(number, {QStringLiteral("Text1(0)")}, right ? green : red) +
                 Script{sees(number, "Text2", field)};
        // An empty press means variantField only types into the field. For example, "Form21
        // variant 2 answered: 1 without Задание" keeps "наполнен" and checks it green.
        row(qPrintable(QStringLiteral("Form%1 variant 2 %2: %3")
                           .arg(number)
                           .arg(newTask ? QStringLiteral("checked") : QStringLiteral("answered"),
                                QString::fromUtf8(name))),
            number, 2, before, typed, newTask ? "Command2(0)" : "", {number}, field, after);
    }

    // Form23 reads the leading number; a fraction loads nothing, and the same
    // texts are checked once more, against variant 2.
    const Script dashChecked = {typeInto(23, "Text1", "Пятью восемь - сорок."), clickOn(23, "Command4")};
    // The shared start of each Form23 row's `after`: Lbl is empty and Command4 is enabled.
    const Script dashReady = {sees(23, "Lbl", ""), enabled(23, "Command4", true)};
    // For example, "2.5" falls back to variant 1 and writes "1", while "2а" loads variant 2 and
    // keeps "2а".
    for (const auto &[name, typed, loads, field] :
         {std::tuple{"1", "1", 1, "1"}, std::tuple{"2а", "2а", 2, "2а"},
          std::tuple{"blanks around 2", " 2 ", 2, " 2 "}, std::tuple{"empty", "", 1, "1"},
          std::tuple{"0", "0", 1, "1"}, std::tuple{"abc", "abc", 1, "1"}, std::tuple{"2.5", "2.5", 1, "1"},
          std::tuple{"1 2 reads 12", "1 2", 1, "1"}})
        row(qPrintable(QStringLiteral("Form23 variant 2 checked: %1, new task").arg(QString::fromUtf8(name))),
            23, 2, dashChecked, typed, "Command2(0)", {23}, field, dashReady + dashesLoaded(loads));
    // Nothing reloads: Text1 keeps the typed sentence, Label27 still shows "2", and the earlier
    // marks stay. A second check then shows "6" in Lbl.
    row("Form23 variant 2 checked: 1.5 loads nothing, new task", 23, 2, dashChecked, "1.5", "Command2(0)",
        {23}, "1.5",
        dashReady + Script{sees(23, "Text1", "Пятью восемь - сорок."), sees(23, "Label27", "2")} +
            textColours(23, test::names({"Text1", "Text3"}), green) +
            textColours(23, {QStringLiteral("Text4")}, red) +
            Script{clickOn(23, "Command4"), sees(23, "Lbl", "6")});
    // Variant 2 checked while the field says 1: its sentences 2, 7, 8, 10 and 12 need no dash.
    row("Form23 variant 2 loaded: 1, check", 23, 2, {}, "1", "Command4", {23}, "1",
        Script{sees(23, "Lbl", "7")} +
            textColours(23, test::names({"Text3", "Text8", "Text9", "Text11", "Text13"}), green) +
            textColours(23, test::names({"Text1", "Text4", "Text5", "Text6", "Text7", "Text10", "Text12"}),
                        red));
}

// Opens the window, runs `before`, types into the field and presses `press` if it is not empty. It
// then compares the windows and the field text before running `after`.
void ScenariosTest::variantField()
{
    QFETCH(int, number);
    QFETCH(int, variant);
    QFETCH(Script, before);
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(QList<int>, shown);
    QFETCH(QString, field);
    QFETCH(Script, after);

    open(number, variant);
    run(before);
    if (QTest::currentTestFailed())
        return;
    // The text goes into the window under test, even when pressing a button later moves to another
    // window.
    type(number, QStringLiteral("Text2"), typed);
    // An empty `press` tests typing alone.
    if (!press.isEmpty())
        click(number, press);
    // `shown` must be in ascending order to match.
    QCOMPARE(shownWindows(), shown);
    // The field is read from the window typed into, which stays readable when another window has
    // come up.
    QCOMPARE(text(number, QStringLiteral("Text2")), field);
    run(after);
}

// Generates main(), which creates the application object and runs every private slot of
// ScenariosTest.
QTEST_MAIN(ScenariosTest)
#include "tst_scenarios.moc"
