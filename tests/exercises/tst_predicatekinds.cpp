/*
 * Tests the predicate-kind exercise on form 14, where each of ten sentences gets a digit for the
 * kind of its predicate. keyOf holds the answer digits for the three variants. answerForms loads
 * variant 1, fills all ten boxes from the key and then overwrites one box with a row's answer, so
 * the error count in Label4 is 0 or 1 and depends only on that answer. The rows set which written
 * forms count as the key digit.
 */
#include "support/shelltest.h"

#include <QTest>
#include <QWidget>

using namespace parta;

namespace {

const char *const boxNames[] = {"Text1", "Text3", "Text4", "Text5",  "Text6",
                                "Text7", "Text8", "Text9", "Text10", "Text11"};
const char *const sentenceNames[] = {"Label6",  "Label7",  "Label8",  "Label9",  "Label10",
                                     "Label11", "Label12", "Label13", "Label14", "Label15"};

// item counts from 0, so box(0) is Text1 and sentence(0) is Label6.
QString box(int item)
{
    return QString::fromUtf8(boxNames[item]);
}

QString sentence(int item)
{
    return QString::fromUtf8(sentenceNames[item]);
}

// The digit of each sentence's predicate: 1 simple verbal, 2 compound verbal, 3 compound nominal.
QString keyOf(int variant, int item)
{
    // One string per variant, one digit per item: keyOf(1, 1) gives "3" and keyOf(2, 0) gives "3".
    static const char *const sheet[3] = {"1331231221", "3221321132", "2132133123"};
    return QString(QChar::fromLatin1(sheet[variant - 1][item]));
}

// Box backgrounds after a check: green right, red wrong.
const QColor green(0, 255, 0);
const QColor red(255, 0, 0);

} // namespace

// Each slot is one QtTest case; answerForms takes its rows from answerForms_data.
class PredicateKindsTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void firstShown();
    void answerForms_data();
    void answerForms();
    void allEmptyIsTenErrors();
    void focusOrder();

private:
    // Opens Form14 and loads a variant through the field and "Задание".
    void load(const QString &field)
    {
        // Moves the shell only when form 14 is not yet shown.
        if (!isShown(14))
            shell().move(1, 14);
        type(14, QStringLiteral("Text2"), field);
        click(14, QStringLiteral("Command2(0)"));
    }
    // Types every key digit into its box, so any error left can come only from the answer the test
    // types in afterwards.
    void answerByTheKey(int variant)
    {
        for (int i = 0; i < 10; ++i)
            type(14, box(i), keyOf(variant, i));
    }
};

void PredicateKindsTest::firstShown()
{
    shell().move(1, 14);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(text(14, sentence(i)), QString());
        QCOMPARE(text(14, box(i)), QString());
        // Before a check the boxes are pale yellow.
        QCOMPARE(background(control(14, box(i))), QColor(255, 255, 192));
    }
    QVERIFY(!isEnabled(14, QStringLiteral("Command4")));
    QCOMPARE(text(14, QStringLiteral("Label16")), QStringLiteral("1"));
    QCOMPARE(text(14, QStringLiteral("Text2")), QStringLiteral("1"));
    // The first focus is on "Command1(0)".
    QCOMPARE(window(14)->focusWidget()->objectName(), QStringLiteral("Command1(0)"));
}

void PredicateKindsTest::answerForms_data()
{
    // Every row works on variant 1; item counts from 0.
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    // Variant 1: item 1 has the key 1, item 2 the key 3.
    QTest::newRow("1") << 0 << "1" << true;
    QTest::newRow("blank before") << 0 << " 1" << true;
    QTest::newRow("blank after") << 0 << "1 " << true;
    QTest::newRow("letter after") << 0 << "1а" << true;
    QTest::newRow("leading zero") << 0 << "01" << true;
    QTest::newRow("1.0") << 0 << "1.0" << true;
    QTest::newRow("2.") << 0 << "1." << true;
    QTest::newRow("word") << 0 << "один" << false;
    QTest::newRow("Roman numeral") << 0 << "I" << false;
    QTest::newRow("empty") << 0 << "" << false;
    QTest::newRow("another digit") << 0 << "2" << false;
    QTest::newRow("3 with a note") << 1 << "3 (именное)" << true;
    // The blank between the digits does not split them, so this is judged as a different number.
    QTest::newRow("3 5 reads 35") << 1 << "3 5" << false;
    QTest::newRow("3.5") << 1 << "3.5" << false;
    // A run of 1 << 20 (1,048,576) threes must be judged wrong, not read as a 3.
    QTest::newRow("a megabyte of 3") << 1 << QString(1 << 20, u'3') << false;
}

void PredicateKindsTest::answerForms()
{
    QFETCH(int, item);
    QFETCH(QString, answer);
    QFETCH(bool, right);

    load(QStringLiteral("1"));
    answerByTheKey(1);
    // Overwrites the key digit in that one box with the row's answer.
    type(14, box(item), answer);
    click(14, QStringLiteral("Command4"));
    // Only the tested box's colour is checked; the other nine hold the key.
    QCOMPARE(background(control(14, box(item))), right ? green : red);
    QCOMPARE(text(14, QStringLiteral("Label4")), right ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(text(14, box(item)), answer); // the check leaves the answer as typed
    QVERIFY(!isEnabled(14, QStringLiteral("Command4")));
}

void PredicateKindsTest::allEmptyIsTenErrors()
{
    // Variant 3 loaded and nothing typed: all ten boxes are errors, and form 20 stays hidden.
    load(QStringLiteral("3"));
    click(14, QStringLiteral("Command4"));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(background(control(14, box(i))), red);
    QCOMPARE(text(14, QStringLiteral("Label4")), QStringLiteral("10"));
    QVERIFY(!isShown(20));
}

// After a variant is loaded, the chain as reported must start at "Command4"; unlike the other
// tests, it is not rotated.
void PredicateKindsTest::focusOrder()
{
    load(QStringLiteral("1"));
    QStringList expected = {QStringLiteral("Command4"), QStringLiteral("Command1(0)"),
                            QStringLiteral("Command2(0)"), QStringLiteral("Command3"),
                            QStringLiteral("Text2")};
    for (int i = 0; i < 10; ++i)
        expected.append(box(i));
    expected.append(QStringLiteral("Command5"));
    expected.append(QStringLiteral("Label17")); // "Справка", after the listed controls
    QCOMPARE(focusChain(14), expected);
}

QTEST_MAIN(PredicateKindsTest)
#include "tst_predicatekinds.moc"
