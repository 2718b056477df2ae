/*
 * Tests the marking functions with Qt's data-driven tests. Each _data slot fills a table of rows,
 * and the slot of the same name fetches each row. It turns the row's strings into the functions'
 * inputs with flags and names, then compares the verdicts, written by verdictString as one
 * character per item, and the error count. The suite runs without a QApplication.
 */
#include "core/checks.h"
#include "support/names.h"

#include <QTest>

using namespace parta;
using parta::test::names;

namespace {

// Verdicts written as one character each: '+' right, '-' wrong, '.' unmarked.
QString verdictString(const std::vector<Verdict> &verdicts)
{
    // Any verdict that is neither Right nor Wrong is written as '.', so an unmarked item and any
    // further verdict value look the same here.
    QString text;
    for (Verdict verdict : verdicts)
        text.append(verdict == Verdict::Right ? u'+' : verdict == Verdict::Wrong ? u'-' : u'.');
    return text;
}

// "1010" as selected, not, selected, not.
std::vector<bool> flags(const QString &ones)
{
    std::vector<bool> result;
    // Any character other than '1' reads as false, so "0", a blank or a letter all mean not
    // selected.
    for (QChar c : ones)
        result.push_back(c == u'1');
    return result;
}

} // namespace

// The pure checks every exercise marks with: a verdict per item and the count.
class ChecksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selection_data();
    void selection();
    void numberAnswers_data();
    void numberAnswers();
    void typedAnswers_data();
    void typedAnswers();
    void singleChoice_data();
    void singleChoice();
    void deleteSpaces_data();
    void deleteSpaces();
};

void ChecksTest::selection_data()
{
    // The rule the rows pin down: a selected key item is '+', an unselected key item '-', a
    // selected other item '-', and an unselected other item '.'; errors counts the '-' marks.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("errors");

    QTest::newRow("exactly the key") << "1100"
                                     << "1100"
                                     << "++.." << 0;
    QTest::newRow("nothing selected") << "0000"
                                      << "1100"
                                      << "--.." << 2;
    QTest::newRow("everything selected") << "1111"
                                         << "1100"
                                         << "++--" << 2;
    QTest::newRow("only the others") << "0011"
                                     << "1100"
                                     << "----" << 4;
    QTest::newRow("no key item, nothing selected") << "000"
                                                   << "000"
                                                   << "..." << 0;
    // With "11" against "1000", only two items are marked: item 1 is a selected key item ('+'),
    // item 2 a selected non-key item ('-'); the key's last two entries are never looked at.
    QTest::newRow("the shorter list counts") << "11"
                                             << "1000"
                                             << "+-" << 1;
    QTest::newRow("nothing to check") << ""
                                      << ""
                                      << "" << 0;
}

void ChecksTest::selection()
{
    QFETCH(QString, selected);
    QFETCH(QString, key);
    QFETCH(QString, verdicts);
    QFETCH(int, errors);
    const CheckResult result = checkSelection(flags(selected), flags(key));
    QCOMPARE(verdictString(result.verdicts), verdicts);
    QCOMPARE(result.errors, errors);
}

void ChecksTest::numberAnswers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("key");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("errors");

    // Each answer is read by its leading number: " 2", "2." and "2а" all give 2, and "3 (именное)"
    // gives 3.
    QTest::newRow("digits") << names({"1", "3", "2"}) << QList<int>{1, 3, 2} << "+++" << 0;
    QTest::newRow("read by the leading number")
        << names({" 2", "2.", "2а", "3 (именное)"}) << QList<int>{2, 2, 2, 3} << "++++" << 0;
    // Empty text and letters read as 0, which matches no key digit here, so each is wrong.
    QTest::newRow("empty and letters read as 0")
        << names({"", "abc", "I"}) << QList<int>{1, 2, 3} << "---" << 3;
    // A blank between digits is not a separator ("3 5" reads 35), and "3.5" is wrong against 3
    // although "2." is right against 2.
    QTest::newRow("3 5 reads 35, 3.5 is not 3") << names({"3 5", "3.5"}) << QList<int>{3, 3} << "--" << 2;
    QTest::newRow("a wrong digit") << names({"1", "1"}) << QList<int>{1, 2} << "+-" << 1;
}

void ChecksTest::numberAnswers()
{
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, key);
    QFETCH(QString, verdicts);
    QFETCH(int, errors);
    const CheckResult result = checkNumberAnswers(answers, std::vector<int>(key.begin(), key.end()));
    QCOMPARE(verdictString(result.verdicts), verdicts);
    QCOMPARE(result.errors, errors);
}

void ChecksTest::typedAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<bool>("right");

    // Only the two listed spellings pass: case is compared exactly, and no blanks are trimmed.
    const QStringList phonetics = names({"Фонетика", "фонетика"});
    QTest::newRow("capital") << "Фонетика" << phonetics << true;
    QTest::newRow("small") << "фонетика" << phonetics << true;
    QTest::newRow("all capitals") << "ФОНЕТИКА" << phonetics << false;
    QTest::newRow("mixed case") << "фОнетика" << phonetics << false;
    QTest::newRow("leading blank") << " фонетика" << phonetics << false;
    QTest::newRow("trailing blank") << "фонетика " << phonetics << false;
    QTest::newRow("another branch") << "графика" << phonetics << false;
    QTest::newRow("empty") << "" << phonetics << false;

    // Exactly three spacings of the hyphen are accepted. No space, a doubled space, an en dash, a
    // missing full stop or an invisible right-to-left mark in front all fail the comparison.
    const QStringList book =
        names({"Книга -это источник знаний.", "Книга- это источник знаний.", "Книга - это источник знаний."});
    QTest::newRow("dash, space before") << "Книга -это источник знаний." << book << true;
    QTest::newRow("dash, space after") << "Книга- это источник знаний." << book << true;
    QTest::newRow("dash, spaces around") << "Книга - это источник знаний." << book << true;
    QTest::newRow("dash, no space") << "Книга-это источник знаний." << book << false;
    QTest::newRow("dash, two spaces before") << "Книга  - это источник знаний." << book << false;
    QTest::newRow("en dash") << "Книга – это источник знаний." << book << false;
    QTest::newRow("no full stop") << "Книга - это источник знаний" << book << false;
    QTest::newRow("unchanged") << "Книга это источник знаний." << book << false;
    QTest::newRow("right-to-left mark") << "\u200fКнига - это источник знаний." << book << false;
}

void ChecksTest::typedAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, accepted);
    QFETCH(bool, right);
    // Each answer is checked twice, once against the row's accepted list and once against an empty
    // list. The second item is therefore always wrong, so the expected result is "+-" with 1 error
    // or "--" with 2, even for an empty answer.
    const CheckResult result = checkTypedAnswers(QStringList{answer, answer}, {accepted, QStringList()});
    QCOMPARE(verdictString(result.verdicts), QString(right ? QStringLiteral("+-") : QStringLiteral("--")));
    QCOMPARE(result.errors, right ? 1 : 2);
}

void ChecksTest::singleChoice_data()
{
    // Each question contributes four verdict characters. A selected right option is '+', a
    // selected wrong option '-', and anything unselected '.', including the right option of an
    // unanswered question. errors counts questions not answered right.
    QTest::addColumn<QStringList>("selected"); // one string of four options a question
    QTest::addColumn<QList<int>>("right");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("errors");

    const QList<int> key = {0, 3, 2, 1};
    QTest::newRow("all right") << names({"1000", "0001", "0010", "0100"}) << key << "+......+..+..+.." << 0;
    QTest::newRow("nothing selected")
        << names({"0000", "0000", "0000", "0000"}) << key << "................" << 4;
    // One question answered wrongly and three left blank make 4 errors: an unanswered question
    // counts as an error although it shows no '-'.
    QTest::newRow("one wrong, three unanswered")
        << names({"0100", "0000", "0000", "0000"}) << key << ".-.............." << 4;
    // Question 2 has its right option at index 3 but "1000" selects index 0, giving '-' at
    // position 4 while the unselected right option stays '.'.
    QTest::newRow("one wrong, three right")
        << names({"1000", "1000", "0010", "0100"}) << key << "+...-.....+..+.." << 1;
    // Selecting the right option and a wrong one gives '+' and '-' and one error.
    QTest::newRow("two selected in one question") << names({"1100"}) << QList<int>{0} << "+-.." << 1;
}

void ChecksTest::singleChoice()
{
    QFETCH(QStringList, selected);
    QFETCH(QList<int>, right);
    QFETCH(QString, verdicts);
    QFETCH(int, errors);
    std::vector<std::vector<bool>> options;
    for (const QString &question : selected)
        options.push_back(flags(question));
    const CheckResult result = checkSingleChoice(options, std::vector<int>(right.begin(), right.end()));
    QCOMPARE(verdictString(result.verdicts), verdicts);
    QCOMPARE(result.errors, errors);
}

void ChecksTest::deleteSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    // Only the plain space U+0020 is removed, and nothing fills the gap: "обещ нный" becomes
    // "обещнный". Tabs, no-break and ideographic spaces stay, and a surrogate-pair emoji is not
    // split.
    QTest::newRow("the gap") << "обещ нный"
                             << "обещнный";
    QTest::newRow("spaces anywhere") << " обеща нный "
                                     << "обещанный";
    QTest::newRow("many spaces") << "  г   ирлянда  "
                                 << "гирлянда";
    QTest::newRow("no space") << "обещанный"
                              << "обещанный";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("tab stays") << "обещ\tнный"
                               << "обещ\tнный";
    QTest::newRow("no-break space stays") << "обещ\u00a0нный"
                                          << "обещ\u00a0нный";
    QTest::newRow("ideographic space stays") << "a\u3000b"
                                             << "a\u3000b";
    QTest::newRow("emoji kept whole") << "a 😀 b"
                                      << "a😀b";
}

void ChecksTest::deleteSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(parta::deleteSpaces(text), result);
}

QTEST_APPLESS_MAIN(ChecksTest)
#include "tst_checks.moc"
