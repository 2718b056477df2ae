/*
 * Tests window 16, where twelve caption labels form six pairs that the student selects by
 * clicking, and the check button then colours each item. Each test reads all backgrounds back as a
 * twelve-letter string through letterOf, so a whole window's state fits in one QCOMPARE. A test
 * loads a variant through loadVariant with the field text, clicks items with click or clickAll,
 * and presses Command4 to check. It then inspects the counter Lbl, whether Command4 is enabled,
 * and whether window 20 has appeared. The toggle test also covers the window before any load and
 * after a check.
 */
#include "exercises/loadedtexts.h"
#include "support/shelltest.h"

#include <QTest>
#include <QWidget>

using namespace parta;

namespace {

// The window number passed to every helper; open and load both act on it.
constexpr int form = 16;

// The twelve items in the order the check examines them: pair after pair, left member first.
const QStringList items = test::names({"Label2", "Label7", "Label8", "Label9", "Label10", "Label11",
                                       "Label12", "Label13", "Label14", "Label15", "Label16", "Label17"});

// Item backgrounds as letters, one per item in the order above.
struct Look {
    QChar letter;
    QColor background;
};
// Any background not listed here becomes '?' in letterOf, so an unexpected colour still shows up
// in the compared string.
const Look looks[] = {
    {u'm', QColor(255, 0, 255)},   // not selected
    {u's', QColor(128, 128, 128)}, // selected
    {u'g', QColor(0, 255, 0)},     // right
    {u'r', QColor(255, 0, 0)},     // wrong
};

// Searches looks in order and returns the first letter whose colour matches exactly, or '?' when
// none matches.
QChar letterOf(const QColor &background)
{
    for (const Look &look : looks) {
        if (look.background == background)
            return look.letter;
    }
    return u'?';
}

// The key of variant 1: Label7, Label8, Label10, Label13, Label15, Label16.
const QStringList keyOfVariant1 =
    test::names({"Label7", "Label8", "Label10", "Label13", "Label15", "Label16"});
// The first and the last caption of variant k identify it on screen.
QString firstCaption(int variant)
{
    // Variant is 1-based, so variant 1 reads row 0 of negationEnds: element 0 is Label2's text and
    // element 1 is Label17's, both decoded from UTF-8.
    return QString::fromUtf8(test::negationEnds[variant - 1][0]);
}
QString lastCaption(int variant)
{
    return QString::fromUtf8(test::negationEnds[variant - 1][1]);
}

// The window's state before an item is clicked.
enum class State { FirstShown, Loaded, Checked };

} // namespace

// Registers State as a meta-type so that QTest::addColumn<State> and QFETCH can carry it.
Q_DECLARE_METATYPE(State)

class NegationTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void firstShown();
    void loadedVariants_data();
    void loadedVariants();
    void check_data();
    void check();
    void toggle_data();
    void toggle();
    void newTaskClearsTheMarks();
    void focusOrderWhenLoaded();

private:
    // Moves the shell to the form only when it is not already shown, so a repeated call leaves the
    // window and its state as they are.
    void open()
    {
        if (!isShown(form))
            shell().move(1, form);
    }
    void load(const QString &field) { loadVariant(form, field); }
    // Builds one letter per entry of items, in order; for example, variant 1's key after a check
    // gives mggmgmmgmggm.
    QString backgrounds()
    {
        QString letters;
        for (const QString &item : items)
            letters += letterOf(background(control(form, item)));
        return letters;
    }
};

// Before any variant is loaded, every item is empty and magenta with dark blue text, the counter
// is empty, Command4 is disabled, and Command3 has the focus.
void NegationTest::firstShown()
{
    open();
    for (const QString &item : items) {
        QCOMPARE(text(form, item), QString());
        QCOMPARE(background(control(form, item)), QColor(255, 0, 255));
        QCOMPARE(foreground(control(form, item)), QColor(0, 0, 64));
    }
    QCOMPARE(text(form, QStringLiteral("Lbl")), QString());
    QVERIFY(!isEnabled(form, QStringLiteral("Command4")));
    QCOMPARE(text(form, QStringLiteral("Text2")), QStringLiteral("1"));
    QCOMPARE(text(form, QStringLiteral("Label18")), QStringLiteral("1"));
    QCOMPARE(window(form)->focusWidget()->objectName(), QStringLiteral("Command3"));
}

void NegationTest::loadedVariants_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// Loading a variant fills Label2 and Label17 with that variant's end captions, leaves every item
// unselected, echoes the number in Label18, and enables the check.
void NegationTest::loadedVariants()
{
    QFETCH(int, variant);
    load(QString::number(variant));
    QCOMPARE(text(form, QStringLiteral("Label2")), firstCaption(variant));
    QCOMPARE(text(form, QStringLiteral("Label17")), lastCaption(variant));
    for (const QString &item : items) {
        // Every caption begins with exactly one blank.
        QVERIFY2(text(form, item).startsWith(u' ') && text(form, item).at(1) != u' ', qPrintable(item));
        QCOMPARE(background(control(form, item)), QColor(255, 0, 255));
    }
    QCOMPARE(text(form, QStringLiteral("Label18")), QString::number(variant));
    QVERIFY(isEnabled(form, QStringLiteral("Command4")));
    QCOMPARE(text(form, QStringLiteral("Lbl")), QString());
}

// In every row the error count equals the number of r letters in marks: each key item left
// unselected and each other item selected costs one, and the two members of a pair are judged
// separately.
void NegationTest::check_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("marks"); // Label2, Label7, Label8, … Label17
    QTest::addColumn<QString>("errors");

    // Variant 1; its key selects Label7, Label8, Label10, Label13, Label15, Label16.
    QTest::newRow("exactly the key") << keyOfVariant1 << "mggmgmmgmggm"
                                     << "0";
    QTest::newRow("nothing") << QStringList() << "mrrmrmmrmrrm"
                             << "6";
    // Selecting all twelve turns the six key items green and the six others red, which gives 6
    // errors.
    QTest::newRow("all twelve") << items << "rggrgrrgrggr"
                                << "6";
    QTest::newRow("only the wrong six")
        << test::names({"Label2", "Label9", "Label11", "Label12", "Label14", "Label17"}) << "rrrrrrrrrrrr"
        << "12";
    QTest::newRow("both members of one pair") << keyOfVariant1 + test::names({"Label2"}) << "rggmgmmgmggm"
                                              << "1";
    // The second click on Label7 deselects it, so the check reports it as missed (r), with 1
    // error.
    QTest::newRow("a key item clicked twice") << keyOfVariant1 + test::names({"Label7"}) << "mrgmgmmgmggm"
                                              << "1";
    // Clicking a non-key item twice leaves it unselected, and the result equals the key's.
    QTest::newRow("another item clicked twice")
        << keyOfVariant1 + test::names({"Label9", "Label9"}) << "mggmgmmgmggm"
        << "0";
}

// After variant 1 is loaded and the clicks are applied, the check paints the marks, keeps the text
// dark blue, and disables Command4; window 20 is shown only when there are no errors.
void NegationTest::check()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, marks);
    QFETCH(QString, errors);

    load(QStringLiteral("1"));
    clickAll(form, clicks);
    click(form, QStringLiteral("Command4"));
    QCOMPARE(backgrounds(), marks);
    for (const QString &item : items)
        QCOMPARE(foreground(control(form, item)), QColor(0, 0, 64));
    QCOMPARE(text(form, QStringLiteral("Lbl")), errors);
    QVERIFY(!isEnabled(form, QStringLiteral("Command4")));
    QCOMPARE(isShown(20), errors == QStringLiteral("0"));
}

void NegationTest::toggle_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("afterOneClick"); // of that item's background
    QTest::addColumn<QString>("afterTwoClicks");

    // In the checked state variant 1 was checked with Label7 and Label9 selected:
    // Label7 is green, Label8 red (missed), Label9 red (wrongly selected), Label2 untouched.
    QTest::newRow("empty label before a task") << State::FirstShown << "Label2"
                                               << "s"
                                               << "m";
    QTest::newRow("loaded item") << State::Loaded << "Label9"
                                 << "s"
                                 << "m";
    QTest::newRow("right mark") << State::Checked << "Label7"
                                << "s"
                                << "m";
    QTest::newRow("missed mark") << State::Checked << "Label8"
                                 << "s"
                                 << "m";
    QTest::newRow("wrongly selected mark") << State::Checked << "Label9"
                                           << "s"
                                           << "m";
    QTest::newRow("unmarked after a check") << State::Checked << "Label2"
                                            << "s"
                                            << "m";
}

void NegationTest::toggle()
{
    QFETCH(State, state);
    QFETCH(QString, item);
    QFETCH(QString, afterOneClick);
    QFETCH(QString, afterTwoClicks);

    open();
    if (state != State::FirstShown)
        load(QStringLiteral("1"));
    if (state == State::Checked) {
        clickAll(form, test::names({"Label7", "Label9"}));
        click(form, QStringLiteral("Command4"));
    }
    // These snapshots of the letters, the counter, and the button's state let the test show that
    // each click changes exactly one letter and nothing else.
    const QString before = backgrounds();
    const QString counter = text(form, QStringLiteral("Lbl"));
    const bool checkEnabled = isEnabled(form, QStringLiteral("Command4"));
    // The item's position in items, and so in the letter string; Label9, for example, is at 3.
    const qsizetype at = items.indexOf(item);

    click(form, item);
    QString expected = before;
    expected[at] = afterOneClick.at(0);
    QCOMPARE(backgrounds(), expected); // the other member of the pair is not touched
    click(form, item);
    expected[at] = afterTwoClicks.at(0);
    QCOMPARE(backgrounds(), expected);

    QCOMPARE(foreground(control(form, item)), QColor(0, 0, 64));
    QCOMPARE(text(form, QStringLiteral("Lbl")), counter);
    QCOMPARE(isEnabled(form, QStringLiteral("Command4")), checkEnabled);
}

// Command2(0) starts a new task: after a check with 6 errors, it returns every item to m, empties
// the counter, re-enables Command4, and Label2 again shows variant 1's first caption.
void NegationTest::newTaskClearsTheMarks()
{
    load(QStringLiteral("1"));
    clickAll(form, test::names({"Label7", "Label9"}));
    click(form, QStringLiteral("Command4"));
    QCOMPARE(text(form, QStringLiteral("Lbl")), QStringLiteral("6"));
    click(form, QStringLiteral("Command2(0)"));
    QCOMPARE(backgrounds(), QStringLiteral("mmmmmmmmmmmm"));
    QCOMPARE(text(form, QStringLiteral("Lbl")), QString());
    QVERIFY(isEnabled(form, QStringLiteral("Command4")));
    QCOMPARE(text(form, QStringLiteral("Label2")), firstCaption(1));
}

void NegationTest::focusOrderWhenLoaded()
{
    // The whole chain is compared exactly, so any further focusable widget in the window makes
    // this fail.
    load(QStringLiteral("1"));
    // The listed controls, then the labels a click does something to: the items and "Справка".
    QCOMPARE(focusChain(form),
             test::names({"Command4", "Command3", "Command1(1)", "Text2", "Command2(0)", "Command5"}) +
                 items + test::names({"Lbl19"}));
}

// Creates the application and runs every private slot, with each _data function feeding the slot
// of the same name.
QTEST_MAIN(NegationTest)
#include "tst_negation.moc"
