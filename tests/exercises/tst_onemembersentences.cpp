/*
 * Tests window 18, which shows four questions with four options а) to г) each. A click selects at
 * most one option per question, and the check colours the text of the selected options green or
 * red. The letters function reads the backgrounds and text colours of all sixteen options back as
 * strings in groups of four, so each test compares a whole window at once. selectionRule replays
 * the same click sequences in three states: before loading, after loading variant 1, and after a
 * check. check and afterCheckClicksChangeOnlyBackgrounds cover the marking and what a new task
 * resets.
 */
#include "exercises/loadedtexts.h"
#include "support/shelltest.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <span>

using namespace parta;

namespace {

// The window number passed to every helper; open and load both act on it.
constexpr int form = 18;

const QStringList questions = test::names({"Label7", "Label12", "Label17", "Label22"});
// The options а) to г) of questions 1 to 4, in the order the check examines them.
const QStringList options =
    test::names({"Label8", "Label9", "Label10", "Label11", "Label13", "Label14", "Label15", "Label16",
                 "Label18", "Label19", "Label20", "Label21", "Label23", "Label24", "Label25", "Label26"});

// An unselected option's background; olive marks the selected one.
const QColor yellow(255, 255, 0);
const QColor olive(128, 128, 0);
const QColor black(0, 0, 0);

// An option's colour as a letter: its background ("o" selected, "-" not) or its
// text ("k" black, "g" green, "r" red).
struct Look {
    QChar letter;
    QColor colour;
};
// Only these two backgrounds and three text colours are recognised; any other colour becomes '?'
// in letters.
const Look backgroundLooks[] = {{u'-', yellow}, {u'o', olive}};
const Look textLooks[] = {{u'k', black}, {u'g', QColor(0, 255, 0)}, {u'r', QColor(255, 0, 0)}};

// The options of each question as four letters, the questions apart by a blank.
QString letters(std::span<const Look> looks, QColor (*colourOf)(const QWidget *), QWidget *w)
{
    QString result;
    for (qsizetype i = 0; i < options.size(); ++i) {
        // A blank goes before options 4, 8 and 12, so sixteen letters give four groups, for 19
        // characters in all.
        if (i > 0 && i % 4 == 0)
            result += u' ';
        const QColor colour = colourOf(w->findChild<QWidget *>(options[i]));
        QChar letter = u'?';
        // The loop keeps the last match, but the colours within each table are distinct, so at
        // most one matches.
        for (const Look &look : looks) {
            if (look.colour == colour)
                letter = look.letter;
        }
        result += letter;
    }
    return result;
}

// The right options of variant 1: а, г, в, б.
const QStringList keyOfVariant1 = test::names({"Label8", "Label16", "Label20", "Label24"});

// The state selectionRule sets up before its clicks: nothing loaded, variant 1 loaded, or variant
// 1 checked with nothing selected.
enum class State { FirstShown, Loaded, Checked };

} // namespace

// Registers State as a meta-type so that QTest::addColumn<State> and QFETCH can carry it.
Q_DECLARE_METATYPE(State)

class OneMemberSentencesTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void firstShown();
    void loadedVariants_data();
    void loadedVariants();
    void selectionRule_data();
    void selectionRule();
    void check_data();
    void check();
    void afterCheckClicksChangeOnlyBackgrounds();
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
    // selected reads the backgrounds as o or -, and marks reads the text colours as k, g or r,
    // looking options up inside window(form).
    QString selected() { return letters(backgroundLooks, &background, window(form)); }
    QString marks() { return letters(textLooks, &foreground, window(form)); }
};

// Before any load, the questions are empty on a light red background, the options are empty on
// yellow, and Command4 is disabled while Text2 holds the focus.
void OneMemberSentencesTest::firstShown()
{
    open();
    for (const QString &question : questions) {
        QCOMPARE(text(form, question), QString());
        QCOMPARE(background(control(form, question)), QColor(255, 128, 128));
    }
    for (const QString &option : options) {
        QCOMPARE(text(form, option), QString());
        QCOMPARE(background(control(form, option)), yellow);
        // The system's label text colour, until a new task paints it black.
        QCOMPARE(foreground(control(form, option)), QApplication::palette().color(QPalette::WindowText));
    }
    QCOMPARE(text(form, QStringLiteral("Label4")), QString());
    QVERIFY(!isEnabled(form, QStringLiteral("Command4")));
    QCOMPARE(text(form, QStringLiteral("Text2")), QStringLiteral("1"));
    QCOMPARE(text(form, QStringLiteral("Label27")), QStringLiteral("1"));
    QCOMPARE(window(form)->focusWidget()->objectName(), QStringLiteral("Text2"));
}

void OneMemberSentencesTest::loadedVariants_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void OneMemberSentencesTest::loadedVariants()
{
    QFETCH(int, variant);
    load(QString::number(variant));
    // The first question and the last option identify the variant on screen.
    QCOMPARE(text(form, QStringLiteral("Label7")), QString::fromUtf8(test::oneMemberEnds[variant - 1][0]));
    QCOMPARE(text(form, QStringLiteral("Label26")), QString::fromUtf8(test::oneMemberEnds[variant - 1][1]));
    for (qsizetype q = 0; q < questions.size(); ++q) {
        // Captions begin with their number or letter, without a blank.
        QVERIFY(text(form, questions[q]).startsWith(QString::number(q + 1) + u')'));
        // For option i of question q, the expected prefix is the i-th letter of абвг followed by
        // ')'; for example, q 1 and i 2 check that Label15 starts with в).
        for (qsizetype i = 0; i < 4; ++i)
            QVERIFY(text(form, options[4 * q + i]).startsWith(QStringLiteral("абвг").mid(i, 1) + u')'));
    }
    // Loading clears any selection and paints all option text black.
    QCOMPARE(selected(), QStringLiteral("---- ---- ---- ----"));
    QCOMPARE(marks(), QStringLiteral("kkkk kkkk kkkk kkkk"));
    QCOMPARE(text(form, QStringLiteral("Label27")), QString::number(variant));
    QVERIFY(isEnabled(form, QStringLiteral("Command4")));
}

// Six click sequences crossed with three states give 18 rows, named like "checked, deselect".
void OneMemberSentencesTest::selectionRule_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected"); // the backgrounds afterwards

    // While an option of a question is selected, clicks on its other options are ignored: Label8
    // then Label9 keeps only а) of question 1. Deselecting first lets another option through.
    const struct {
        const char *name;
        const char *clicks; // the options clicked, in order, apart by blanks
        const char *expected;
    } sequences[] = {
        {"select", "Label8", "o--- ---- ---- ----"},
        {"try another of the same question", "Label8 Label9", "o--- ---- ---- ----"},
        {"deselect", "Label8 Label8", "---- ---- ---- ----"},
        {"reselect another after deselecting", "Label8 Label9 Label8 Label9", "-o-- ---- ---- ----"},
        {"questions are independent", "Label11 Label13 Label21 Label26", "---o o--- ---o ---o"},
        {"a blocked click leaves other questions alone", "Label19 Label23 Label18 Label25",
         "---- ---- -o-- o---"},
    };
    const std::pair<State, const char *> states[] = {
        {State::FirstShown, "first shown"}, {State::Loaded, "loaded"}, {State::Checked, "checked"}};
    // The clicks string is split on blanks into object names, in the order they are clicked.
    for (const auto &[state, stateName] : states) {
        for (const auto &sequence : sequences)
            QTest::addRow("%s, %s", stateName, sequence.name)
                << state << QString::fromUtf8(sequence.clicks).split(u' ')
                << QString::fromUtf8(sequence.expected);
    }
}

void OneMemberSentencesTest::selectionRule()
{
    QFETCH(State, state);
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);

    open();
    if (state != State::FirstShown)
        load(QStringLiteral("1"));
    if (state == State::Checked)
        click(form, QStringLiteral("Command4")); // nothing selected: no marks, four errors
    // Saving the marks and the counter lets the test show that selection clicks never change text
    // colours or the error count, in any state.
    const QString marksBefore = marks();
    const QString counter = text(form, QStringLiteral("Label4"));

    clickAll(form, clicks);
    QCOMPARE(selected(), expected);
    QCOMPARE(marks(), marksBefore);
    QCOMPARE(text(form, QStringLiteral("Label4")), counter);
    // Command4 is enabled only after a load and before the check, so it is disabled in the
    // first-shown and checked states.
    QCOMPARE(isEnabled(form, QStringLiteral("Command4")), state == State::Loaded);
}

// Only selected options get marked, green if right and red if wrong, so an unanswered question
// stays black. Each question without its right option selected counts one error, whether it was
// left unanswered or answered wrongly.
void OneMemberSentencesTest::check_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expectedMarks");
    QTest::addColumn<QString>("errors");

    // Variant 1; its right options are а), г), в), б).
    QTest::newRow("the key") << keyOfVariant1 << "gkkk kkkg kkgk kgkk"
                             << "0";
    QTest::newRow("nothing") << QStringList() << "kkkk kkkk kkkk kkkk"
                             << "4";
    QTest::newRow("one wrong answer, three unanswered") << test::names({"Label9"}) << "krkk kkkk kkkk kkkk"
                                                        << "4";
    QTest::newRow("three right, one unanswered")
        << test::names({"Label8", "Label16", "Label20"}) << "gkkk kkkg kkgk kkkk"
        << "1";
    QTest::newRow("two right, two wrong")
        << test::names({"Label8", "Label13", "Label20", "Label26"}) << "gkkk rkkk kkgk kkkr"
        << "2";
    QTest::newRow("a right option deselected again")
        << keyOfVariant1 + test::names({"Label24"}) << "gkkk kkkg kkgk kkkk"
        << "1";
}

// Loads variant 1, applies the clicks, and checks; window 20 appears only when the count is 0.
void OneMemberSentencesTest::check()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, expectedMarks);
    QFETCH(QString, errors);

    load(QStringLiteral("1"));
    clickAll(form, clicks);
    const QString selectedBefore = selected();
    click(form, QStringLiteral("Command4"));
    QCOMPARE(marks(), expectedMarks);
    QCOMPARE(selected(), selectedBefore); // the check leaves the backgrounds
    QCOMPARE(text(form, QStringLiteral("Label4")), errors);
    QVERIFY(!isEnabled(form, QStringLiteral("Command4")));
    QCOMPARE(isShown(20), errors == QStringLiteral("0"));
}

// After a check, clicks still select and deselect by the same rule, but the marks and the count of
// 3 stay fixed until Command2(0) starts a new task.
void OneMemberSentencesTest::afterCheckClicksChangeOnlyBackgrounds()
{
    load(QStringLiteral("1"));
    clickAll(form, test::names({"Label8", "Label13"}));
    click(form, QStringLiteral("Command4"));
    QCOMPARE(marks(), QStringLiteral("gkkk rkkk kkkk kkkk"));
    QCOMPARE(text(form, QStringLiteral("Label4")), QStringLiteral("3"));

    // Label8 and Label13 are deselected, then Label16 and Label23 selected, giving ---- ---o ----
    // o---.
    clickAll(form, test::names({"Label8", "Label13", "Label16", "Label23"}));
    QCOMPARE(selected(), QStringLiteral("---- ---o ---- o---"));
    QCOMPARE(marks(), QStringLiteral("gkkk rkkk kkkk kkkk"));
    QCOMPARE(text(form, QStringLiteral("Label4")), QStringLiteral("3"));
    QVERIFY(!isEnabled(form, QStringLiteral("Command4")));

    // A new task clears the selection and the marks, empties the counter, and re-enables Command4.
    click(form, QStringLiteral("Command2(0)"));
    QCOMPARE(selected(), QStringLiteral("---- ---- ---- ----"));
    QCOMPARE(marks(), QStringLiteral("kkkk kkkk kkkk kkkk"));
    QCOMPARE(text(form, QStringLiteral("Label4")), QString());
    QVERIFY(isEnabled(form, QStringLiteral("Command4")));
}

void OneMemberSentencesTest::focusOrderWhenLoaded()
{
    // The whole chain is compared exactly, so any further focusable widget in the window makes
    // this fail.
    load(QStringLiteral("1"));
    // The listed controls, then the labels a click does something to: the options and "Справка".
    QCOMPARE(focusChain(form),
             test::names({"Text2", "Command3", "Command2(0)", "Command1(0)", "Command4", "Command5"}) +
                 options + test::names({"Lbl19"}));
}

// Creates the application and runs every private slot, with each _data function feeding the slot
// of the same name.
QTEST_MAIN(OneMemberSentencesTest)
#include "tst_onemembersentences.moc"
