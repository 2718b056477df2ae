/*
 * Checks what a screen reader gets from the windows through Qt's QAccessible interfaces. Each test
 * opens a window with the ShellTest helpers, fetches a named control's interface through of, and
 * compares its role, Name and Description texts, states, actions, relations, text runs or the
 * window's focus chain. Several tests load a variant and press Command4, then read the verdicts
 * back as description prefixes and as the error counter's name. Interfaces fetched before a click
 * are read again after it, so they must reflect the window's current state.
 */
#include "support/shelltest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

using namespace parta;

// What a screen reader finds in the windows: roles, names, states, actions,
// and what it is told after a check.
class AccessibilityTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void controls_data();
    void controls();
    void loadedItemsAreNamedAndDescribed_data();
    void loadedItemsAreNamedAndDescribed();
    void radioStateFollowsTheChoice();
    void checkedStateFollowsTheSelection();
    void toggleActionSelects();
    void checkIsAnnounced();
    void verdictsDescribeTheItems();
    void negationItemsSayHowTheyAreWritten_data();
    void negationItemsSayHowTheyAreWritten();
    void popUpsAreReadAsMessages_data();
    void popUpsAreReadAsMessages();
    void textBoxIsOneRunOfText_data();
    void textBoxIsOneRunOfText();
    void counterIsSaidOnceAndReachedByTab();

private:
    // Looks up a control by window number and object name and returns its accessibility interface.
    // controls checks the result for null, but the other tests use it directly.
    QAccessibleInterface *of(int number, const QString &name)
    {
        return QAccessible::queryAccessibleInterface(control(number, name));
    }
    // Loads variant k of Form14 through its field and "Задание".
    void loadForm14(const QString &variant)
    {
        // Each call moves to Form14 again, so verdictsDescribeTheItems loads its second variant
        // with the same helper.
        shell().move(1, 14);
        type(14, QStringLiteral("Text2"), variant);
        click(14, QStringLiteral("Command2(0)"));
    }
};

void AccessibilityTest::controls_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action"); // empty: none

    // Rows use Qt's standard action names: buttons such as each Справка label expect press, and
    // phrases, items and options expect toggle.
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("Form1 Справка") << 1 << "Label1" << int(QAccessible::Button) << "Справка" << press;
    QTest::newRow("Form1 button") << 1 << "Command1" << int(QAccessible::Button) << "7 класс" << press;
    QTest::newRow("Form3 Справка") << 3 << "Label2" << int(QAccessible::Button) << "Справка" << press;
    QTest::newRow("Form5 variant field")
        << 5 << "Text2" << int(QAccessible::EditableText) << "Вариант" << QString();
    // Form9's l1 and l4 captions carry blanks around the words, so these rows check that the names
    // come trimmed.
    QTest::newRow("Form9 phrase") << 9 << "l1" << int(QAccessible::CheckBox) << "первая группа" << toggle;
    QTest::newRow("Form9 phrase with trailing blank")
        << 9 << "l4" << int(QAccessible::CheckBox) << "прекрасная погода" << toggle;
    QTest::newRow("Form9 variant field")
        << 9 << "Text2" << int(QAccessible::EditableText) << "Вариант" << QString();
    QTest::newRow("Form9 error counter")
        << 9 << "Label4" << int(QAccessible::StaticText) << "Ошибки:" << QString();
    QTest::newRow("Form9 Справка") << 9 << "Label13" << int(QAccessible::Button) << "Справка" << press;
    QTest::newRow("Form14 answer box")
        << 14 << "Text4" << int(QAccessible::EditableText) << "Предложение 3" << QString();
    QTest::newRow("Form14 Справка") << 14 << "Label17" << int(QAccessible::Button) << "Справка" << press;
    // Form21's word boxes are named in reading order, not by index: Text1(0) is word 1, Text1(5)
    // is word 2 and Text1(15) is word 18.
    QTest::newRow("Form21 word box, first in reading order")
        << 21 << "Text1(0)" << int(QAccessible::EditableText) << "Слово 1" << QString();
    QTest::newRow("Form21 word box, second in reading order")
        << 21 << "Text1(5)" << int(QAccessible::EditableText) << "Слово 2" << QString();
    QTest::newRow("Form21 last word box in reading order")
        << 21 << "Text1(15)" << int(QAccessible::EditableText) << "Слово 18" << QString();
    QTest::newRow("Form25 word box") << 25 << "Text1(4)" << int(QAccessible::EditableText) << "Слово 5"
                                     << QString();
    QTest::newRow("Form26 Справка") << 26 << "Lbl19" << int(QAccessible::Button) << "Справка" << press;
    QTest::newRow("Form7 answer box")
        << 7 << "Text4" << int(QAccessible::EditableText) << "Определение 3" << QString();
    QTest::newRow("Form8 Справка") << 8 << "Label13" << int(QAccessible::Button) << "Справка" << press;
    // Form16 and Form18 are opened here without loading a variant, so their items and question are
    // expected to have empty names. controls then requires the non-static ones to be unfocusable
    // and invisible.
    QTest::newRow("Form16 item") << 16 << "Label7" << int(QAccessible::CheckBox) << "" << toggle;
    QTest::newRow("Form18 option") << 18 << "Label9" << int(QAccessible::RadioButton) << "" << toggle;
    QTest::newRow("Form18 question") << 18 << "Label7" << int(QAccessible::StaticText) << "" << QString();
    QTest::newRow("Form23 sentence box, on the left of the second row")
        << 23 << "Text5" << int(QAccessible::EditableText) << "Предложение 4" << QString();
    QTest::newRow("Form23 variant field")
        << 23 << "Text2" << int(QAccessible::EditableText) << "Вариант" << QString();
    QTest::newRow("Form14 Правило") << 14 << "Command5" << int(QAccessible::Button) << "Правило" << press;
}

void AccessibilityTest::controls()
{
    QFETCH(int, number);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, action);
    // Rows for window 1 are read without a move.
    if (number != 1)
        shell().move(1, number);
    QAccessibleInterface *item = of(number, control);
    QVERIFY(item);
    QCOMPARE(int(item->role()), role);
    // Name is compared exactly, so a caption's blanks must already be trimmed and an unloaded
    // item's name must be empty.
    QCOMPARE(item->text(QAccessible::Name), name);
    // An item without a caption yet (before its variant is loaded) is not there
    // for the pupil: it takes no focus and a screen reader does not see it.
    if (role != int(QAccessible::StaticText)) {
        QCOMPARE(bool(item->state().focusable), !name.isEmpty());
        QCOMPARE(bool(item->state().invisible), name.isEmpty());
    }
    // When no action is expected, only a toggle action is ruled out, so fields may still offer
    // other actions. When an action is expected, the action interface must exist and list it.
    QAccessibleActionInterface *actions = item->actionInterface();
    if (action.isEmpty())
        QVERIFY(!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    else
        QVERIFY(actions && actions->actionNames().contains(action));
}

void AccessibilityTest::loadedItemsAreNamedAndDescribed_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("Form7 box, by its definition") << 7 << "Text1"
                                                  << "Определение 1"
                                                  << "раздел  науки о языке, изучающий звуки.";
    QTest::newRow("Form13 comma box, by its sentence")
        << 13 << "Text7"
        << "Запятая после \"ребята\""
        << "Вокруг дуба толпились ребята сбежавшиеся с соседних дворов.";
    QTest::newRow("Form16 item, its caption trimmed, and how it writes НЕ")
        << 16 << "Label2"
        << "Незакончившееся вовремя собрание."
        << "слитно";
    QTest::newRow("Form18 option, with its question") << 18 << "Label10"
                                                      << "в) Уже совсем стемнело."
                                                      << "1) Выберите назывное предложение.";
    QTest::newRow("Form18 option of question 4") << 18 << "Label24"
                                                 << "б) Люблю грозу в начале мая."
                                                 << "4) Определённо-личное предложение это ...";
}

void AccessibilityTest::loadedItemsAreNamedAndDescribed()
{
    QFETCH(int, number);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    shell().move(1, number);
    // Forms 7 and 13 are read right after the move; the others are read after Command2(0) loads
    // the variant.
    if (number != 7 && number != 13)
        click(number, QStringLiteral("Command2(0)")); // variant 1 is in the field
    QAccessibleInterface *item = of(number, control);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->text(QAccessible::Description), description);
}

void AccessibilityTest::radioStateFollowsTheChoice()
{
    shell().move(1, 18);
    click(18, QStringLiteral("Command2(0)"));
    // Both interfaces are fetched before the clicks and read after them, so their states must
    // follow the window.
    QAccessibleInterface *first = of(18, QStringLiteral("Label8"));
    QAccessibleInterface *second = of(18, QStringLiteral("Label9"));
    click(18, QStringLiteral("Label8"));
    click(18, QStringLiteral("Label9")); // another option of an answered question: nothing
    // The first choice stands: Label8 stays checked and Label9 stays unchecked.
    QVERIFY(first->state().checked);
    QVERIFY(!second->state().checked);
}

void AccessibilityTest::checkedStateFollowsTheSelection()
{
    shell().move(1, 9);
    QAccessibleInterface *phrase = of(9, QStringLiteral("l2"));
    // The phrase is checkable from the start, and its checked state flips with each click, just
    // like its teal background.
    QVERIFY(phrase->state().checkable);
    QVERIFY(!phrase->state().checked);
    click(9, QStringLiteral("l2"));
    QVERIFY(phrase->state().checked);
    click(9, QStringLiteral("l2"));
    QVERIFY(!phrase->state().checked);
}

void AccessibilityTest::toggleActionSelects()
{
    shell().move(1, 11);
    QAccessibleInterface *phrase = of(11, QStringLiteral("l3"));
    // The toggle action must select the phrase as a click does, making it teal and checked.
    // Pressing Label13 must then open window 34.
    phrase->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(background(control(11, QStringLiteral("l3"))), QColor(0, 128, 128));
    QVERIFY(phrase->state().checked);
    of(11, QStringLiteral("Label13"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(isShown(34));
}

// The counter's name is what a screen reader speaks when it changes (the
// offscreen platform used by the tests has no screen reader to hear the events).
void AccessibilityTest::checkIsAnnounced()
{
    shell().move(1, 9);
    // With only l1 selected, seven key phrases are missed, so the name ends in 7. Command2 then
    // clears the count back to the bare caption.
    click(9, QStringLiteral("l1"));
    click(9, QStringLiteral("Command4"));
    QCOMPARE(of(9, QStringLiteral("Label4"))->text(QAccessible::Name), QStringLiteral("Ошибки: 7"));
    click(9, QStringLiteral("Command2"));
    QCOMPARE(of(9, QStringLiteral("Label4"))->text(QAccessible::Name), QStringLiteral("Ошибки:"));
}

void AccessibilityTest::verdictsDescribeTheItems()
{
    loadForm14(QStringLiteral("1"));
    QAccessibleInterface *first = of(14, QStringLiteral("Text1"));
    QAccessibleInterface *second = of(14, QStringLiteral("Text3"));
    QCOMPARE(first->text(QAccessible::Description), QStringLiteral("Кончилась летняя тёплая ночь."));
    // Only Text1 is typed into, and the check then prefixes Text1's description with верно and
    // Text3's with ошибка, each joined to the sentence by a dash.
    type(14, QStringLiteral("Text1"), QStringLiteral("1"));
    click(14, QStringLiteral("Command4"));
    // The verdict comes first, and the sentence the pupil still sees stays.
    QCOMPARE(first->text(QAccessible::Description), QStringLiteral("верно — Кончилась летняя тёплая ночь."));
    QCOMPARE(second->text(QAccessible::Description),
             QStringLiteral("ошибка — Я сидел погружённый в глубокую задумчивость."));
    // Loading variant 2 replaces the sentences and drops the verdict prefixes, so each description
    // is a plain sentence again.
    loadForm14(QStringLiteral("2"));
    QCOMPARE(first->text(QAccessible::Description), QStringLiteral("Она сидела за столом бледная."));
    QCOMPARE(second->text(QAccessible::Description), QStringLiteral("Скрипач кончил играть."));
}

// The two members of a pair sound alike; each says whether it writes НЕ
// together with the word or apart, and keeps saying it beside its verdict.
void AccessibilityTest::negationItemsSayHowTheyAreWritten_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("rightOfPair1");  // the correctly written member of the first pair
    QTest::addColumn<QStringList>("spellings"); // Label2, Label7, Label8, … Label17

    // spellings lines up with items by index. In variant 1, rightOfPair1 is Label7 at index 1,
    // whose spelling is раздельно, so after the check its description must read "ошибка —
    // раздельно".
    QTest::newRow("variant 1") << "1"
                               << "Label7"
                               << test::names({"слитно", "раздельно", "слитно", "раздельно", "раздельно",
                                               "слитно", "слитно", "раздельно", "раздельно", "слитно",
                                               "раздельно", "слитно"});
    QTest::newRow("variant 2") << "2"
                               << "Label2"
                               << test::names({"слитно", "раздельно", "слитно", "раздельно", "слитно",
                                               "раздельно", "слитно", "раздельно", "раздельно", "слитно",
                                               "слитно", "раздельно"});
    QTest::newRow("variant 3") << "3"
                               << "Label7"
                               << test::names({"раздельно", "слитно", "раздельно", "слитно", "слитно",
                                               "раздельно", "раздельно", "слитно", "раздельно", "слитно",
                                               "раздельно", "слитно"});
}

void AccessibilityTest::negationItemsSayHowTheyAreWritten()
{
    QFETCH(QString, variant);
    QFETCH(QString, rightOfPair1);
    QFETCH(QStringList, spellings);
    const QStringList items = test::names({"Label2", "Label7", "Label8", "Label9", "Label10", "Label11",
                                           "Label12", "Label13", "Label14", "Label15", "Label16", "Label17"});
    loadVariant(16, variant);
    // Before any check, each item's description is only its spelling.
    for (qsizetype i = 0; i < items.size(); ++i)
        QCOMPARE(of(16, items[i])->text(QAccessible::Description), spellings[i]);
    // Nothing selected: the right member of each pair is marked as missed.
    click(16, QStringLiteral("Command4"));
    QCOMPARE(of(16, rightOfPair1)->text(QAccessible::Description),
             QStringLiteral("ошибка — ") + spellings[items.indexOf(rightOfPair1)]);
}

// A pop-up window whose text is its message is a dialog, which a screen reader
// reads whole when it opens; the praise, which shows pictures only, is
// described by their lettering. The full-size windows stay windows.
void AccessibilityTest::popUpsAreReadAsMessages_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("description");

    // These rows read window(number) without showing it. Only the praise window, 20, expects a
    // description.
    QTest::newRow("main window") << 1 << int(QAccessible::Window) << QString();
    QTest::newRow("grade menu") << 4 << int(QAccessible::Window) << QString();
    QTest::newRow("exercise") << 14 << int(QAccessible::Window) << QString();
    QTest::newRow("About") << 2 << int(QAccessible::Dialog) << QString();
    QTest::newRow("a rule") << 12 << int(QAccessible::Dialog) << QString();
    QTest::newRow("a help") << 27 << int(QAccessible::Dialog) << QString();
    QTest::newRow("praise") << 20 << int(QAccessible::Dialog) << "МОЛОДЕЦ! Ни одной ошибки!";
}

void AccessibilityTest::popUpsAreReadAsMessages()
{
    QFETCH(int, number);
    QFETCH(int, role);
    QFETCH(QString, description);
    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(window(number));
    QCOMPARE(int(shown->role()), role);
    QCOMPARE(shown->text(QAccessible::Description), description);
}

// Whatever the offset, a box's text is one run of attributes, from its first
// letter to past its last; a screen reader that splits the text by its runs
// then reads the whole word, the caret standing at its end too.
void AccessibilityTest::textBoxIsOneRunOfText_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("caret");

    // The pasted word has 11 letters, so every row expects the run from 0 to 11, whatever the
    // offset. Offset -2 asks for the caret's offset, and the caret is set to 11 or to 0.
    QTest::newRow("first letter") << 0 << 11;
    QTest::newRow("a letter inside") << 4 << 11;
    QTest::newRow("last letter") << 10 << 11;
    QTest::newRow("past the last letter") << 11 << 11;
    QTest::newRow("the caret's offset, at the end") << -2 << 11;
    QTest::newRow("the caret's offset, at the start") << -2 << 0;
}

void AccessibilityTest::textBoxIsOneRunOfText()
{
    QFETCH(int, offset);
    QFETCH(int, caret);
    loadVariant(21, QStringLiteral("1"));
    paste(21, QStringLiteral("Text1(5)"), QStringLiteral("уравновешен"));
    // The control is cast to QLineEdit so that its caret can be placed before the attributes call.
    static_cast<QLineEdit *>(control(21, QStringLiteral("Text1(5)")))->setCursorPosition(caret);
    QAccessibleTextInterface *box = of(21, QStringLiteral("Text1(5)"))->textInterface();
    QVERIFY(box);
    int start = -1;
    int end = -1;
    // Only the run's bounds are checked; the attribute string that the call returns is discarded.
    box->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 11);
    // Reading the text over the run must give the whole word.
    QCOMPARE(box->text(start, end), QStringLiteral("уравновешен"));
}

// The count is in the counter's name; its caption is not its label too, which
// a screen reader would say before the name («Ошибки: Ошибки: 7»). Tab reaches
// the counter, last in the window, while it shows a count.
void AccessibilityTest::counterIsSaidOnceAndReachedByTab()
{
    shell().move(1, 9);
    QAccessibleInterface *counter = of(9, QStringLiteral("Label4"));
    // Before a check, the counter has no label relation, Label3 is hidden from the reader and Tab
    // skips Label4.
    QVERIFY(counter->relations(QAccessible::Label).isEmpty());
    QVERIFY(of(9, QStringLiteral("Label3"))->state().invisible);
    QVERIFY(!focusChain(9).contains(QStringLiteral("Label4")));
    click(9, QStringLiteral("l1"));
    click(9, QStringLiteral("Command4"));
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Ошибки: 7"));
    QVERIFY(counter->relations(QAccessible::Label).isEmpty());
    // Right after the last of the labels that Tab reaches, "Справка".
    const QStringList chain = focusChain(9);
    // After the check, Label4 must come directly after Label13 in the focus chain and be
    // focusable.
    QCOMPARE(chain.indexOf(QStringLiteral("Label4")), chain.indexOf(QStringLiteral("Label13")) + 1);
    QVERIFY(counter->state().focusable);
    // Command2 takes the counter out of the Tab order again.
    click(9, QStringLiteral("Command2"));
    QVERIFY(!focusChain(9).contains(QStringLiteral("Label4")));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
