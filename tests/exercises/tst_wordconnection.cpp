/*
 * Drives the three word-connection windows, Form9 to Form11, through the ShellTest helpers and
 * checks what the pupil sees. Each window shows sixteen phrase labels, l1 to l16, and keyPhrases
 * lists eight key phrases for each variant. Clicking a phrase toggles its background between
 * yellow and teal. Command4 then colours each foreground by verdict, writes the error count into
 * Label4 and is disabled. Tests that click open the window first through open, and the help-label
 * test reuses the window-number rows of the caption test. Other tests cover the praise window 20,
 * any text pasted into Text2, the first focus and the help label.
 */
#include "support/shelltest.h"

#include <QTest>
#include <QWidget>

using namespace parta;

namespace {

QString phrase(int index)
{
    // Builds a phrase label's object name from its number, so phrase(4) is "l4"; indexes run from
    // 1 to 16.
    return QStringLiteral("l%1").arg(index);
}

// These are the colours the tests compare against. Yellow is an unselected background and teal a
// selected one. After a check, black is a foreground without a verdict, green a key phrase found
// and red an error, as check derives.
const QColor teal(0, 128, 128);
const QColor yellow(255, 255, 0);
const QColor black(0, 0, 0);
const QColor green(0, 255, 0);
const QColor red(255, 0, 0);

// The phrases of Form9, Form10 and Form11, l1 to l16, exactly as shown.
const char *const captions[3][16] = {
    {" первая группа", " уехал учиться", " очень хороший", " прекрасная погода ", " хороший учитель",
     " встретил друга", " новая работа", " проявить заботу", " умножить на два", " справедливое решение",
     " громким голосом", " суп с фасолью ", " истинная храбрость", " бегать по трассе", " гулять беседуя",
     " взволнованная речь"},
    {" руководить хором", " уехал в деревню", " новое шоссе", " тихо спустился  ", " уверенность в успехе",
     " рыболовный крючок", " ягоды крыжовника", " быстро бегать", " приехал неожиданно",
     " сходить за багажом", " предостеречь от ошибки", " храбрый человек", " серый пиджак",
     " возвращаться ночью", " внимание к людям", " совершить прыжок "},
    {" тревожиться за брата", " талантливый скульптор", " поздно ночью", " говорил улыбаясь",
     " вскипяченное молоко", " очень хорошо", " идти по площади", " упорно тренироваться",
     " приехал погостить", " опускаться на парашюте", " синеватый отсвет", " внезапно остановиться",
     " очень быстро", " учить работать", " развивать способности", " деревенская усадьба"},
};

// The key phrases of each window by label number: agreement, government, adjacency.
const QList<int> keyPhrases[3] = {
    {1, 4, 5, 7, 10, 11, 13, 16},
    {1, 2, 5, 7, 10, 11, 15, 16},
    {3, 4, 6, 8, 9, 12, 13, 14},
};

// Which phrases the pupil selects before a check.
enum class Selection { KeyOnly, Nothing, All, OthersOnly };

} // namespace

// Registers Selection with Qt's meta-type system so that addColumn<Selection> and QFETCH can store
// it in check's data table and read it back.
Q_DECLARE_METATYPE(Selection)

class WordConnectionTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void captionsAreTheVariantsPhrases_data();
    void captionsAreTheVariantsPhrases();
    void clickTogglesTheBackgroundOnly();
    void check_data();
    void check();
    void afterCheckClicksChangeOnlyBackgrounds();
    void praiseStaysThroughANewTask();
    void anyFieldTextIsSafe_data();
    void anyFieldTextIsSafe();
    void firstFocus_data();
    void firstFocus();
    void helpLabelLiesAboveTheHeader_data();
    void helpLabelLiesAboveTheHeader();

private:
    // open passes window 1 and the target number to shell().move. select clicks a phrase label by
    // its number, and each call is one toggle.
    void open(int number) { shell().move(1, number); }
    void select(int number, int index) { click(number, phrase(index)); }
    // Indexes keyPhrases at number - 9, so it only holds for windows 9 to 11. isKey(10, 4) is
    // false because 4 is not in variant II's list.
    static bool isKey(int number, int index) { return keyPhrases[number - 9].contains(index); }
};

void WordConnectionTest::captionsAreTheVariantsPhrases_data()
{
    // helpLabelLiesAboveTheHeader_data calls this function, so every row added here runs in both
    // tests.
    QTest::addColumn<int>("number");
    QTest::newRow("Form9") << 9;
    QTest::newRow("Form10") << 10;
    QTest::newRow("Form11") << 11;
}

void WordConnectionTest::captionsAreTheVariantsPhrases()
{
    QFETCH(int, number);
    static const char *const tasks[3] = {
        "   Выберите словосочетания, которые связаны согласованием.",
        "   Выберите словосочетания, которые связаны управлением.",
        "   Выберите словосочетания, которые связаны примыканием.",
    };
    QCOMPARE(text(number, QStringLiteral("Label1")), QStringLiteral("Задание:"));
    // tasks is indexed by number - 9, like captions, so Form10 expects the second task sentence.
    QCOMPARE(text(number, QStringLiteral("Label2")), QString::fromUtf8(tasks[number - 9]));
    // Every phrase starts unselected and without a verdict, yellow on black, and its text must
    // keep the leading and trailing blanks of captions exactly.
    for (int i = 1; i <= 16; ++i) {
        QCOMPARE(text(number, phrase(i)), QString::fromUtf8(captions[number - 9][i - 1]));
        QCOMPARE(background(control(number, phrase(i))), yellow);
        QCOMPARE(foreground(control(number, phrase(i))), black);
    }
    // Until the first check, Label4 is empty and Command4 is enabled.
    QCOMPARE(text(number, QStringLiteral("Label4")), QString());
    QVERIFY(isEnabled(number, QStringLiteral("Command4")));
    // Text2 shows the variant number, which is the window number minus 8: Form9 shows 1 and Form11
    // shows 3.
    QCOMPARE(text(number, QStringLiteral("Text2")), QString::number(number - 8));
}

void WordConnectionTest::clickTogglesTheBackgroundOnly()
{
    open(10);
    // Phrase 4 is not a key phrase of variant II, so two clicks leave nothing selected. The check
    // then finds all eight key phrases missed, which gives 8, and leaves l4 black.
    select(10, 4);
    QCOMPARE(background(control(10, phrase(4))), teal);
    QCOMPARE(foreground(control(10, phrase(4))), black);
    select(10, 4);
    QCOMPARE(background(control(10, phrase(4))), yellow);
    // Unselected again: it counts as not selected.
    click(10, QStringLiteral("Command4"));
    QCOMPARE(foreground(control(10, phrase(4))), black); // not a key phrase of variant II
    QCOMPARE(text(10, QStringLiteral("Label4")), QStringLiteral("8"));
}

void WordConnectionTest::check_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QString>("errors");

    // Each expected count follows from eight key phrases among sixteen. Selecting exactly those
    // gives 0. Selecting nothing misses all eight. Selecting all wrongly takes the eight others.
    // Selecting only the others does both, so 8 + 8 = 16.
    for (int number = 9; number <= 11; ++number) {
        QTest::addRow("Form%d, exactly the key", number)
            << number << Selection::KeyOnly << QStringLiteral("0");
        QTest::addRow("Form%d, nothing", number) << number << Selection::Nothing << QStringLiteral("8");
        QTest::addRow("Form%d, all sixteen", number) << number << Selection::All << QStringLiteral("8");
        QTest::addRow("Form%d, only the others", number)
            << number << Selection::OthersOnly << QStringLiteral("16");
    }
}

void WordConnectionTest::check()
{
    QFETCH(int, number);
    QFETCH(Selection, selection);
    QFETCH(QString, errors);

    open(number);
    for (int i = 1; i <= 16; ++i) {
        const bool key = isKey(number, i);
        // Only the phrases that the row's Selection calls for are clicked, each once, so each of
        // them ends teal.
        if (selection == Selection::All || (selection == Selection::KeyOnly && key) ||
            (selection == Selection::OthersOnly && !key))
            select(number, i);
    }
    click(number, QStringLiteral("Command4"));

    for (int i = 1; i <= 16; ++i) {
        const QWidget *label = control(number, phrase(i));
        const bool key = isKey(number, i);
        // A phrase counts as selected by its teal background, and its expected foreground comes
        // from that and isKey. A selected key phrase is green, a missed key phrase or a selected
        // other is red, and an unselected other stays black.
        const bool selected = background(label) == teal;
        const QColor expected = key ? (selected ? green : red) : (selected ? red : black);
        QCOMPARE(foreground(label), expected);
    }
    QCOMPARE(text(number, QStringLiteral("Label4")), errors);
    QVERIFY(!isEnabled(number, QStringLiteral("Command4")));
    // The praise window 20 must be shown exactly when the check finds no errors.
    QCOMPARE(isShown(20), errors == QStringLiteral("0"));
}

void WordConnectionTest::afterCheckClicksChangeOnlyBackgrounds()
{
    open(9);
    // Selecting only l1, a key phrase of Form9, leaves seven key phrases missed, hence the count
    // of 7.
    select(9, 1);
    click(9, QStringLiteral("Command4"));
    QCOMPARE(text(9, QStringLiteral("Label4")), QStringLiteral("7"));
    // Clicks after the check still toggle backgrounds, but the verdict colours and the count keep
    // what the check set. l1 ends yellow yet green, and l2 ends teal yet black.
    select(9, 1);
    select(9, 2);
    QCOMPARE(background(control(9, phrase(1))), yellow);
    QCOMPARE(foreground(control(9, phrase(1))), green);
    QCOMPARE(background(control(9, phrase(2))), teal);
    QCOMPARE(foreground(control(9, phrase(2))), black);
    QCOMPARE(text(9, QStringLiteral("Label4")), QStringLiteral("7"));
    QVERIFY(!isEnabled(9, QStringLiteral("Command4")));
    click(9, QStringLiteral("Command4")); // disabled: nothing happens
    QCOMPARE(text(9, QStringLiteral("Label4")), QStringLiteral("7"));
}

void WordConnectionTest::praiseStaysThroughANewTask()
{
    open(10);
    // Selecting exactly the key phrases gives no errors, so the check shows window 20 beside
    // window 10.
    for (int i = 1; i <= 16; ++i) {
        if (isKey(10, i))
            select(10, i);
    }
    click(10, QStringLiteral("Command4"));
    QCOMPARE(shownWindows(), (QList<int>{10, 20}));
    // A new task in window 10 leaves the praise window open; only Command1 of window 20 closes it.
    click(10, QStringLiteral("Command2(0)"));
    QCOMPARE(shownWindows(), (QList<int>{10, 20}));
    click(20, QStringLiteral("Command1"));
    QCOMPARE(shownWindows(), QList<int>{10});
}

void WordConnectionTest::anyFieldTextIsSafe_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");

    // The inputs cover a number of 1 << 20 = 1048576 digits, trailing padding, an exponent that
    // overflows a double, a lone sign or point, control characters, a non-ASCII digit, a digit
    // with a combining mark and a lone low surrogate.
    const QString hostile[] = {
        QString(1 << 20, u'9'),
        QString(1 << 20, u'2'),
        QStringLiteral("2") + QString(100000, u' '),
        QStringLiteral("1e999"),
        QStringLiteral("-0"),
        QStringLiteral("+"),
        QStringLiteral("."),
        QStringLiteral("\x01\x7f\x1b"),
        QString::fromUtf8("\u0662"),
        QString::fromUtf8("\u0032\u0301"),
        QString(QChar(0xDC00)),
    };
    // Every input is added for each of the four windows, 4 × 11 = 44 rows, and row numbers restart
    // from 1 for each window.
    for (int number : {5, 9, 10, 11}) {
        int row = 0;
        for (const QString &text : hostile)
            QTest::addRow("Form%d, input %d", number, ++row) << number << text;
    }
}

void WordConnectionTest::anyFieldTextIsSafe()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    open(number);
    paste(number, QStringLiteral("Text2"), typed);
    // The field must hold the pasted text whole, at its full length.
    QCOMPARE(text(number, QStringLiteral("Text2")).size(), typed.size());
    // Form9 names its new-task button Command2, while the other windows use Command2(0).
    const QString newTask = number == 9 ? QStringLiteral("Command2") : QStringLiteral("Command2(0)");
    click(number, newTask);
    const QList<int> shown = shownWindows();
    QCOMPARE(shown.size(), 1);
    // Whatever the text, exactly one window must stay shown: either the same one or one of windows
    // 9 to 11, so Form5 may hand over to them.
    QVERIFY(shown[0] == number || (shown[0] >= 9 && shown[0] <= 11));
}

void WordConnectionTest::firstFocus_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("focus");
    // Form9 expects the first focus on Command1(0), and the other windows expect it on Text2.
    QTest::newRow("Form5") << 5 << "Text2";
    QTest::newRow("Form9") << 9 << "Command1(0)";
    QTest::newRow("Form10") << 10 << "Text2";
    QTest::newRow("Form11") << 11 << "Text2";
}

void WordConnectionTest::firstFocus()
{
    QFETCH(int, number);
    QFETCH(QString, focus);
    open(number);
    // focusWidget is checked for null first because the next line dereferences it.
    QVERIFY(window(number)->focusWidget());
    QCOMPARE(window(number)->focusWidget()->objectName(), focus);
}

void WordConnectionTest::helpLabelLiesAboveTheHeader_data()
{
    // Reuses the Form9 to Form11 rows of captionsAreTheVariantsPhrases_data.
    captionsAreTheVariantsPhrases_data();
}

void WordConnectionTest::helpLabelLiesAboveTheHeader()
{
    QFETCH(int, number);
    open(number);
    QWidget *help = control(number, QStringLiteral("Label13"));
    QWidget *header = control(number, QStringLiteral("OLE1"));
    // Label13 must lie wholly inside OLE1, and childAt at its centre must return Label13 itself.
    // That means it is stacked above the header and gets the clicks there, and the click must then
    // open a second window.
    QVERIFY(header->geometry().contains(help->geometry()));
    QCOMPARE(window(number)->childAt(help->geometry().center()), help);
    click(number, QStringLiteral("Label13"));
    QCOMPARE(shownWindows().size(), 2);
}

QTEST_MAIN(WordConnectionTest)
#include "tst_wordconnection.moc"
