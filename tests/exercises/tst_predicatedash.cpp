/*
 * Tests the predicate-dash exercise on form 23: the first layout of its twelve sentence boxes,
 * loading a variant through the Text2 field and "Command2(0)", the check's green and red marking
 * and error count right after loading, and the focus order. load() moves the shell only when form
 * 23 is not yet shown, so a test can call it after other steps on that form. The expected
 * sentences come from test::dashSentences, indexed by variant minus one.
 */
#include "exercises/loadedtexts.h"
#include "support/shelltest.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace parta;

namespace {

// The sentence boxes in item order.
const QStringList boxes = test::names({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
                                       "Text10", "Text11", "Text12", "Text13"});

// The sentences of variant k as "Задание" loads them, without a dash.
QStringList loaded(int variant)
{
    // Variants count from 1; each entry of dashSentences is a list of UTF-8 sentences.
    QStringList sentences;
    for (const char *sentence : test::dashSentences[variant - 1])
        sentences.append(QString::fromUtf8(sentence));
    return sentences;
}

// Text colours: black after loading, green and red after a check.
const QColor black(0, 0, 0);
const QColor green(0, 255, 0);
const QColor red(255, 0, 0);

} // namespace

// Form23: twelve sentences, each in a box, into which the pupil puts the dash
// between subject and predicate where one belongs.
class PredicateDashTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void firstShown();
    void loadsTheVariant_data();
    void loadsTheVariant();
    void checkRightAfterLoading_data();
    void checkRightAfterLoading();
    void focusOrder();

private:
    // Types the variant number into Text2 and presses "Command2(0)" to load it.
    void load(const QString &field)
    {
        if (!isShown(23))
            shell().move(1, 23);
        type(23, QStringLiteral("Text2"), field);
        click(23, QStringLiteral("Command2(0)"));
    }
    // Box texts in item order, matching the order of loaded().
    QStringList texts()
    {
        QStringList shown;
        for (const QString &box : boxes)
            shown.append(text(23, box));
        return shown;
    }
    // The items whose text a check marked green, by number.
    QList<int> greenItems()
    {
        // Returns 1-based item numbers so they compare directly with the rows' lists.
        QList<int> items;
        for (int i = 0; i < 12; ++i) {
            if (foreground(control(23, boxes[i])) == green)
                items.append(i + 1);
        }
        return items;
    }
};

void PredicateDashTest::firstShown()
{
    shell().move(1, 23);
    QCOMPARE(text(23, QStringLiteral("Label3")), QStringLiteral("Тире между подлежащим и сказуемым"));
    QCOMPARE(text(23, QStringLiteral("Label1")), QStringLiteral("Задание:"));
    QCOMPARE(text(23, QStringLiteral("Label6")),
             QStringLiteral(" Выберите вариант задания(1 или 2), нажмите на кнопку \"Задание\" и расставьте "
                            "знак препинания - тире."));
    // Left and top in twips; from the second row on the lower-numbered box stands on the right.
    const QList<QPoint> grid = {{240, 2400},  {6120, 2400}, {6120, 3240}, {240, 3240},
                                {6120, 4080}, {240, 4080},  {6120, 4920}, {240, 4920},
                                {6120, 5760}, {240, 5760},  {6120, 6600}, {240, 6600}};
    // box->pos() is in pixels, and times 15 gives twips, so {240, 2400} means a box at 16 px, 160
    // px.
    for (int i = 0; i < 12; ++i) {
        QWidget *box = control(23, boxes[i]);
        QCOMPARE(box->pos() * 15, grid[i]);
        QCOMPARE(text(23, boxes[i]), QString());
        // The system's window colours.
        QCOMPARE(background(box), QApplication::palette(box).color(QPalette::Base));
        QCOMPARE(foreground(box), QApplication::palette(box).color(QPalette::Text));
    }
    QCOMPARE(text(23, QStringLiteral("Lbl")), QString());
    // Variant 1 is both the shown and the entered default.
    QCOMPARE(text(23, QStringLiteral("Label27")), QStringLiteral("1"));
    QCOMPARE(text(23, QStringLiteral("Text2")), QStringLiteral("1"));
    // The check stays disabled until a variant is loaded.
    QVERIFY(!isEnabled(23, QStringLiteral("Command4")));
}

void PredicateDashTest::loadsTheVariant_data()
{
    QTest::addColumn<int>("variant");
    QTest::newRow("variant 1") << 1;
    QTest::newRow("variant 2") << 2;
}

void PredicateDashTest::loadsTheVariant()
{
    QFETCH(int, variant);
    load(QString::number(variant));
    QCOMPARE(texts(), loaded(variant));
    for (const QString &box : boxes)
        QCOMPARE(foreground(control(23, box)), black);
    QCOMPARE(text(23, QStringLiteral("Label27")), QString::number(variant));
    QCOMPARE(text(23, QStringLiteral("Lbl")), QString());
    QVERIFY(isEnabled(23, QStringLiteral("Command4")));
}

// The loaded sentences have no dash, so checking them unchanged marks the sentences that need none
// green and the rest red; errors is 12 minus the green count: 12 − 4 = 8 and 12 − 5 = 7.
void PredicateDashTest::checkRightAfterLoading_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QList<int>>("green"); // the sentences without a dash
    QTest::addColumn<QString>("errors");
    QTest::newRow("variant 1") << 1 << QList<int>{2, 3, 6, 11} << "8";
    QTest::newRow("variant 2") << 2 << QList<int>{2, 7, 8, 10, 12} << "7";
}

void PredicateDashTest::checkRightAfterLoading()
{
    QFETCH(int, variant);
    QFETCH(QList<int>, green);
    QFETCH(QString, errors);

    load(QString::number(variant));
    click(23, QStringLiteral("Command4"));
    QCOMPARE(greenItems(), green);
    for (int i = 0; i < 12; ++i)
        QVERIFY(green.contains(i + 1) || foreground(control(23, boxes[i])) == red);
    QCOMPARE(text(23, QStringLiteral("Lbl")), errors);
    // The check leaves the sentences as loaded.
    QCOMPARE(texts(), loaded(variant));
    QVERIFY(!isEnabled(23, QStringLiteral("Command4")));
}

void PredicateDashTest::focusOrder()
{
    shell().move(1, 23);
    QCOMPARE(window(23)->focusWidget()->objectName(), QStringLiteral("Command2(0)"));
    // The ring read from "Задание" on, without the help label (which the keyboard
    // may reach as well).
    const auto chain = [this] {
        QStringList ring = focusChain(23);
        // Lbl19, the help label, is dropped wherever it falls.
        ring.removeIf([](const QString &name) { return name == QStringLiteral("Lbl19"); });
        std::rotate(ring.begin(), std::find(ring.begin(), ring.end(), QStringLiteral("Command2(0)")),
                    ring.end());
        return ring;
    };
    const QStringList frame = test::names({"Command2(0)", "Text2", "Command1(1)", "Command3"});
    // Before loading, the disabled "Command4" is absent from the ring.
    QCOMPARE(chain(), frame + QStringList{QStringLiteral("Command5")} + boxes);
    load(QStringLiteral("1")); // "Проверить", now enabled, joins the order
    QCOMPARE(chain(), frame + test::names({"Command4", "Command5"}) + boxes);
}

QTEST_MAIN(PredicateDashTest)
#include "tst_predicatedash.moc"
