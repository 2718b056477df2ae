/*
 * Exercises the building blocks that windows are made from: selectable labels in groups and on
 * their own, the verdict painter, text read and clear helpers, lines placed in twips, and the text
 * rectangles of a document view. Each test builds its own parent widget and adds controls with the
 * add* helpers. Outcomes are read back from widget palettes, from rendered pixels or from the
 * helpers' own query methods. TwoQuestions gives the grouped-selection tests six labels in two
 * groups of three, whose selection state is encoded as a string of digits.
 */
#include "controls/build.h"
#include "controls/documentview.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/textbox.h"
#include "frame/items.h"
#include "frame/selectablelabels.h"
#include "shell/processsetup.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace parta;

namespace {

// These two colours must match the SelectionColours passed at construction, since state() decides
// selection by comparing a label's background with selected.
const QColor unselected(255, 255, 0);
const QColor selected(128, 128, 0);

// Two questions of three options each, as labels of a window.
struct TwoQuestions {
    // The first colour is the unselected background and the second the selected one.
    TwoQuestions() : labels(SelectionColours{{255, 255, 0}, {128, 128, 0}})
    {
        for (int question = 0; question < 2; ++question) {
            std::vector<Label *> group;
            for (int option = 0; option < 3; ++option) {
                // All six labels share the same rectangle. The clicks are sent to each label
                // widget directly, not to a screen position, so the overlap does not matter.
                auto *label = addLabel(&window, {.name = "option", .rect = {0, 0, 600, 300}});
                setBackground(label, unselected);
                options.push_back(label);
                group.push_back(label);
            }
            // Each question's three labels form one group, so a selection in one question never
            // touches the other.
            labels.addGroup(group);
        }
    }
    // Which options are selected: "100 010" for the first of question 1 and the second of question 2.
    QString state() const
    {
        QString text;
        for (std::size_t i = 0; i < options.size(); ++i) {
            // Inserts a space before option 3, so question 2's options land at string positions 4
            // to 6.
            if (i == 3)
                text.append(u' ');
            // Any background other than the selected colour, including a marked one, reads as '0'.
            text.append(options[i]->palette().color(QPalette::Window) == selected ? u'1' : u'0');
        }
        return text;
    }

    QWidget window;
    SelectableLabels labels;
    std::vector<Label *> options;
};

} // namespace

// The pieces every topic is made of: selectable labels, the painter, lines and
// the places of a document's text.
class ItemsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpProcess(); }
    void choiceGroups_data();
    void choiceGroups();
    void togglesOnItsOwn();
    void clickKeepsTheTextColour();
    void paintVerdictsLeavesUnmarkedAlone();
    void textsOfLabelsAndBoxes();
    void lineIsPlacedInTwips();
    void textRectFindsTheWords();
};

void ItemsTest::choiceGroups_data()
{
    QTest::addColumn<QList<int>>("clicks"); // options by number: 0-2 question 1, 3-5 question 2
    QTest::addColumn<QString>("state");

    // Once a question has a selection, a click on another of its options is ignored. Only a click
    // on the selected option clears it, which frees the question for a new choice.
    QTest::newRow("select") << QList<int>{1} << "010 000";
    QTest::newRow("another of the same question changes nothing") << QList<int>{1, 2} << "010 000";
    QTest::newRow("deselect") << QList<int>{1, 1} << "000 000";
    QTest::newRow("deselect, then another") << QList<int>{1, 1, 2} << "001 000";
    QTest::newRow("questions are independent") << QList<int>{0, 4} << "100 010";
    // Clicks 0, 1, 2 keep only option 0, and clicks 3, 4, 5 keep only option 3, so the state is
    // "100 100".
    QTest::newRow("a full row of clicks") << QList<int>{0, 1, 2, 3, 4, 5} << "100 100";
}

void ItemsTest::choiceGroups()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, state);
    TwoQuestions questions;
    for (int option : clicks)
        QTest::mouseClick(questions.options[static_cast<std::size_t>(option)], Qt::LeftButton);
    QCOMPARE(questions.state(), state);
    const std::vector<std::vector<bool>> byGroup = questions.labels.selectionByGroup();
    // One entry per addGroup call, in the order the groups were added.
    QCOMPARE(byGroup.size(), std::size_t(2));
    QCOMPARE(byGroup[0][0], state[0] == u'1');
    // Option 4 is the second of question 2. Because of the space, it sits at position 5 of the
    // state string, not 4.
    QCOMPARE(byGroup[1][1], state[5] == u'1');
}

void ItemsTest::togglesOnItsOwn()
{
    QWidget window;
    SelectableLabels labels(SelectionColours{{255, 0, 255}, {128, 128, 128}});
    auto *first = addLabel(&window, {.name = "a", .rect = {0, 0, 600, 300}, .background = Rgb{255, 0, 255}});
    auto *second =
        addLabel(&window, {.name = "b", .rect = {0, 300, 600, 300}, .background = Rgb{255, 0, 255}});
    // Added with add rather than addGroup, so each label toggles independently and both can be
    // selected at once.
    labels.add(first);
    labels.add(second);
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(labels.selection(), (std::vector<bool>{true, true}));
    QTest::mouseClick(first, Qt::LeftButton);
    // A deselected label returns to its own background, not to a shared unselected colour.
    QCOMPARE(first->palette().color(QPalette::Window), QColor(255, 0, 255));
    // A marked label (green, after a check) is not selected: a click selects it.
    setBackground(second, QColor(0, 255, 0));
    QVERIFY(!labels.isSelected(second));
    QTest::mouseClick(second, Qt::LeftButton);
    // The grey is the selected colour, so the click selected the green-marked label instead of
    // deselecting it.
    QCOMPARE(second->palette().color(QPalette::Window), QColor(128, 128, 128));
    labels.deselectAll();
    QCOMPARE(labels.selection(), (std::vector<bool>{false, false}));
}

void ItemsTest::clickKeepsTheTextColour()
{
    TwoQuestions questions;
    setForeground(questions.options[0], QColor(255, 0, 0));
    QTest::mouseClick(questions.options[0], Qt::LeftButton);
    QCOMPARE(questions.options[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(questions.state(), QStringLiteral("100 000"));
}

void ItemsTest::paintVerdictsLeavesUnmarkedAlone()
{
    QWidget window;
    auto *box = addTextBox(&window, {.name = "box", .background = {1, 2, 3}, .textColor = {4, 5, 6}});
    auto *label = addLabel(&window, {.name = "label", .background = Rgb{7, 8, 9}, .text = {10, 11, 12}});
    auto *other = addLabel(&window, {.name = "other", .background = Rgb{13, 14, 15}, .text = {16, 17, 18}});
    const std::vector<QWidget *> items = {box, label, other};

    // Wrong paints red and Right paints green. Unmarked leaves the item as it was. For a text box
    // the background is the Base role; for a label it is the Window role.
    paintVerdicts(items, {Verdict::Wrong, Verdict::Right, Verdict::Unmarked}, ItemColour::Background);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 255, 0));
    QCOMPARE(other->palette().color(QPalette::Window), QColor(13, 14, 15));
    // Painting backgrounds leaves the text colour unchanged.
    QCOMPARE(box->palette().color(QPalette::Text), QColor(4, 5, 6));

    paintVerdicts(items, {Verdict::Right, Verdict::Unmarked, Verdict::Wrong}, ItemColour::Text);
    QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 255, 0));
    // The Unmarked label keeps its own text colour.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(10, 11, 12));
    QCOMPARE(other->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    paintAll(items, QColor(0, 0, 128), ItemColour::Text);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // paintAll with ItemColour::Text leaves the box's earlier red background in place.
    QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 0, 0));
}

void ItemsTest::textsOfLabelsAndBoxes()
{
    QWidget window;
    auto *box = addTextBox(&window, {.name = "box"});
    auto *label = addLabel(&window, {.name = "label"});
    const std::vector<QWidget *> items = {box, label};
    // The inner space and the leading space must come back unchanged from textsOf.
    setText(box, QStringLiteral("обещ нный"));
    setText(label, QStringLiteral(" Кончилась ночь."));
    QCOMPARE(textsOf(items), (QStringList{QStringLiteral("обещ нный"), QStringLiteral(" Кончилась ночь.")}));
    clearTexts(items);
    // After clearTexts every item reads as an empty QString, one entry per item.
    QCOMPARE(textsOf(items), (QStringList{QString(), QString()}));
}

void ItemsTest::lineIsPlacedInTwips()
{
    QWidget window;
    window.resize(794, 568);
    Line *line = addLine(&window, {.name = "Line3",
                                   .x1 = 2520,
                                   .y1 = 4440,
                                   .x2 = 3000,
                                   .y2 = 4440,
                                   .color = {255, 0, 255},
                                   .width = 4});
    QCOMPARE(window.findChild<QWidget *>(QStringLiteral("Line3")), line);
    // The test expects 15 twips to a pixel: 2520/15 = 168, 4440/15 = 296 and 3000/15 = 200.
    QCOMPARE(line->line(), QLine(168, 296, 200, 296));
    QCOMPARE(line->color(), QColor(255, 0, 255));
    const QImage picture = window.grab().toImage();
    // Column 184 is halfway between 168 and 200, on the line's row.
    QCOMPARE(picture.pixelColor(184, 296), QColor(255, 0, 255));
    QCOMPARE(picture.pixelColor(184, 290), window.palette().color(QPalette::Window));
}

void ItemsTest::textRectFindsTheWords()
{
    QWidget window;
    // A 3000-twip square is 200 pixels wide, narrow enough that ten words at 16pt wrap.
    auto *view = addDocument(&window, {.name = "OLE2", .rect = {0, 0, 3000, 3000}});
    view->setDocument(QStringLiteral("<p style=\"font-size:16pt\">один два три четыре пять шесть семь восемь "
                                     "девять десять</p>"));
    const QString text = view->text();
    const auto rectOf = [&](const QString &word) {
        // textRect takes a character position and a length within the view's plain text.
        return view->textRect(static_cast<int>(text.indexOf(word)), static_cast<int>(word.size()));
    };
    const QRectF first = rectOf(QStringLiteral("один"));
    const QRectF second = rectOf(QStringLiteral("два"));
    const QRectF last = rectOf(QStringLiteral("десять"));
    QVERIFY(first.isValid());
    QCOMPARE(second.top(), first.top());
    QVERIFY(second.left() > first.right());
    QVERIFY2(last.top() >= first.bottom(), "the last word wraps onto a later line");
    QVERIFY(QRectF(view->rect()).contains(last));

    // The letters are drawn inside the rectangle of their word.
    view->show();
    const QImage picture = view->grab().toImage();
    const auto darkInside = [&picture](const QRectF &area) {
        int dark = 0;
        const QRect pixels = area.toAlignedRect().intersected(picture.rect());
        // The rectangle is rounded outward and clipped to the image, so a word at the edge cannot
        // read outside the picture.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        return dark;
    };
    QVERIFY(darkInside(first) > 20);
    // Shrunk by a pixel on each side so the gap holds only the space between the two words.
    const QRectF gap(first.right() + 1, first.top(), second.left() - first.right() - 2, first.height());
    QCOMPARE(darkInside(gap), 0);

    // A position past the end or before the start yields a null rectangle instead of a clamped
    // one.
    QVERIFY(view->textRect(static_cast<int>(text.size()) + 10, 1).isNull());
    QVERIFY(view->textRect(-1, 1).isNull());
}

QTEST_MAIN(ItemsTest)
#include "tst_items.moc"
