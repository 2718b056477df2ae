/*
 * Checks windows 7 and 8 of the shell, each showing five definitions with an empty box beside each
 * one for the name of a branch. The tests cover three things: the texts and layout when a window
 * is first shown, what the check button does when every box is still empty, and the keyboard focus
 * order. Each test first calls shell().move(1, number) to open the window under test. It then
 * reads controls by object name through the ShellTest helpers. Data functions supply one row per
 * window, so each test body covers both windows.
 */
#include "controls/line.h"
#include "support/shelltest.h"

#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace parta;

namespace {

// Box i belongs to definition i, so firstShown walks both lists with the same index;
// allEmptyIsFiveErrors expects the counter 5 because there are exactly five boxes.
const QStringList boxes = test::names({"Text1", "Text3", "Text4", "Text5", "Text6"});
const QStringList definitions = test::names({"Label3", "Label8", "Label9", "Label10", "Label11"});

const QColor pink(255, 192, 192); // the boxes when first shown
// A box the check counts as wrong turns this colour; with every box empty, all five do.
const QColor red(255, 0, 0);

} // namespace

// Form7 and Form8: five definitions, each with a box for the name of its branch.
class LinguisticsBranchesTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void firstShown_data();
    void firstShown();
    void allEmptyIsFiveErrors_data();
    void allEmptyIsFiveErrors();
    void focusOrder_data();
    void focusOrder();
};

// Each row gives one window's task wording, its five definition captions with their heights, the
// labels that caption the word list, and the variant field's starting text.
void LinguisticsBranchesTest::firstShown_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("definitionTexts");
    QTest::addColumn<QList<int>>("definitionHeights"); // twips
    QTest::addColumn<QStringList>("wordListCaptions");
    QTest::addColumn<QString>("field");

    // Form7 has a single word-list caption and its field starts at 1; Form8 has two captions,
    // Label7(0) and Label7(1), and its field starts at 2.
    QTest::newRow("Form7") << 7
                           << QStringLiteral(
                                  "   Выберите вариант задания(1 или 2), нажмите на кнопку "
                                  "\"Задание\" и напишите названия разделов науки о языке, "
                                  "которые подходят к данным определениям, слова для справок есть.")
                           << test::names({"  раздел  науки о языке, изучающий звуки.",
                                           "  раздел науки о языке, изучающий значимые части слова (корни, "
                                           "приставки, суффиксы, окончания) и способы их образования слов.",
                                           "  раздел науки о языке, изучающий фразеологические обороты.",
                                           "  раздел науки о языке, в котором устанавливаются соответствия "
                                           "между звуками и буквами.",
                                           "  раздел науки о языке, в котором устанавливается расстановка "
                                           "знаков препинания."})
                           << QList<int>{495, 615, 495, 615, 615} << test::names({"Label7"}) << "1";
    QTest::newRow("Form8") << 8
                           << QStringLiteral("  Напишите названия разделов науки о языке, которые подходят к "
                                             "данным определениям")
                           << test::names({"  раздел  науки о языке, изучающий слова.",
                                           "  раздел науки о языке, в котором устанавливаются правила "
                                           "ниписания слов",
                                           "  раздел науки о языке, изучающий части речи и их формы.",
                                           "  раздел науки о языке, изучающий словосочетания, простые и "
                                           "сложные предложения.",
                                           "  раздел науки о языке, изучающий звуки."})
                           << QList<int>{495, 615, 495, 615, 495} << test::names({"Label7(0)", "Label7(1)"})
                           << "2";
}

// Compares every static text after opening, then checks what text alone would not show: definition
// heights, which label lies on top at the word list's corner, and the five dashes.
void LinguisticsBranchesTest::firstShown()
{
    QFETCH(int, number);
    QFETCH(QString, task);
    QFETCH(QStringList, definitionTexts);
    QFETCH(QList<int>, definitionHeights);
    QFETCH(QStringList, wordListCaptions);
    QFETCH(QString, field);

    shell().move(1, number);
    QCOMPARE(text(number, QStringLiteral("Label12")), QStringLiteral("Разделы науки о языке"));
    QCOMPARE(text(number, QStringLiteral("Label1")), QStringLiteral("Задание:"));
    QCOMPARE(text(number, QStringLiteral("Label2")), task);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(text(number, definitions[i]), definitionTexts[i]);
        // Widget heights are in pixels, and multiplying by 15 gives twips, so a 33-pixel label
        // matches 495 and a 41-pixel one matches 615.
        QCOMPARE(control(number, definitions[i])->height() * 15, definitionHeights[i]);
        QCOMPARE(text(number, boxes[i]), QString());
        QCOMPARE(background(control(number, boxes[i])), pink);
    }
    // The word list starts with 50 blanks, which a caption label drawn over them hides.
    QCOMPARE(text(number, QStringLiteral("Label6")),
             QString(50, u' ') + QStringLiteral("пунктуация, морфология, синтаксис, фонетика, орфография, "
                                                "графика, фразеология, лексикология, словообразование."));
    for (const QString &caption : wordListCaptions)
        QCOMPARE(text(number, caption), QStringLiteral("Слова для справок:"));
    // A caption covers the list's leading blanks.
    QWidget *wordList = control(number, QStringLiteral("Label6"));
    // childAt returns the topmost child 2 pixels inside the list's top-left corner, which must be
    // some other widget, the covering caption, and not the list itself.
    QVERIFY(window(number)->childAt(wordList->geometry().topLeft() + QPoint(2, 2)) != wordList);
    // Lbl is the error counter, which stays empty until Command4 runs the check.
    QCOMPARE(text(number, QStringLiteral("Lbl")), QString());
    QVERIFY(isEnabled(number, QStringLiteral("Command4")));
    QCOMPARE(text(number, QStringLiteral("Text2")), field);
    // Only Form7 gives the variant field a tooltip; Form8's must be empty.
    QCOMPARE(control(number, QStringLiteral("Text2"))->toolTip(),
             number == 7 ? QStringLiteral("Текстовое поле для ввода номера варианта") : QString());
    // The dashes between the boxes and the definitions, 240 twips below each row's top.
    const int dashTops[] = {2880, 3600, 4440, 5160, 6000};
    for (int i = 0; i < 5; ++i) {
        // qobject_cast yields null unless Line1 to Line5 really are Line controls, so QVERIFY
        // fails cleanly before the line is read.
        auto *dash = qobject_cast<Line *>(control(number, QStringLiteral("Line%1").arg(i + 1)));
        QVERIFY(dash);
        // Each coordinate is twips divided by 15: the first dash runs horizontally from x 168 to
        // 200 at y 192.
        QCOMPARE(dash->line(), QLine(2520 / 15, dashTops[i] / 15, 3000 / 15, dashTops[i] / 15));
        QCOMPARE(dash->color(), QColor(255, 0, 255));
    }
}

void LinguisticsBranchesTest::allEmptyIsFiveErrors_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("Form7") << 7;
    QTest::newRow("Form8") << 8;
}

// Clicking Command4 with every box untouched marks all five red, writes 5 to the counter, and
// leaves this window as the only one shown.
void LinguisticsBranchesTest::allEmptyIsFiveErrors()
{
    QFETCH(int, number);
    shell().move(1, number);
    click(number, QStringLiteral("Command4"));
    for (const QString &box : boxes)
        QCOMPARE(background(control(number, box)), red);
    QCOMPARE(text(number, QStringLiteral("Lbl")), QStringLiteral("5"));
    QCOMPARE(shownWindows(), QList<int>{number});
    // Editing after the check changes no colour, and there is no second check.
    type(number, boxes[0], QStringLiteral("Фонетика"));
    QCOMPARE(background(control(number, boxes[0])), red);
    // Command4 is disabled after one check, so the result cannot be recomputed after editing.
    QVERIFY(!isEnabled(number, QStringLiteral("Command4")));
}

// Form8's order is exactly Form7's reversed, which also moves the starting focus from Command4 to
// Text6.
void LinguisticsBranchesTest::focusOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("order"); // the first has the focus when first shown
    QTest::newRow("Form7") << 7
                           << test::names({"Command4", "Text2", "Command3", "Command2(0)", "Command1(1)",
                                           "Text1", "Text3", "Text4", "Text5", "Text6"});
    QTest::newRow("Form8") << 8
                           << test::names({"Text6", "Text5", "Text4", "Text3", "Text1", "Command1(1)",
                                           "Command2(0)", "Command3", "Text2", "Command4"});
}

void LinguisticsBranchesTest::focusOrder()
{
    QFETCH(int, number);
    QFETCH(QStringList, order);
    shell().move(1, number);
    // The first listed control must hold the focus straight after opening.
    QCOMPARE(window(number)->focusWidget()->objectName(), order.first());
    // Only the controls of the window's focus order are compared, round the ring from its first.
    QStringList chain = focusChain(number);
    chain.removeIf([&order](const QString &name) { return !order.contains(name); });
    // Rotating the filtered ring so that it begins at order.first() makes the comparison
    // independent of where focusChain starts; if that name were absent, find would return end,
    // rotate would do nothing, and QCOMPARE would fail.
    std::rotate(chain.begin(), std::find(chain.begin(), chain.end(), order.first()), chain.end());
    QCOMPARE(chain, order);
}

// Creates the application and runs every private slot, with each _data function feeding the slot
// of the same name.
QTEST_MAIN(LinguisticsBranchesTest)
#include "tst_linguisticsbranches.moc"
