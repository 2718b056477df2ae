#include "support/shelltest.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace parta;

// Where windows appear: the picture does not jump when one full-size window
// replaces another, and pop-ups come up over the window they were opened from.
class PlacementTest : public test::ShellTest {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowStartsCentred();
    void replacingWindowTakesThePlace_data();
    void replacingWindowTakesThePlace();
    void popUpComesUpOverItsOpener_data();
    void popUpComesUpOverItsOpener();
    void popUpStaysOnScreen();
    void popUpOnScreenStaysWhereItIs();
    void mainWindowFrameHasEqualRoomOnEverySide();
    void popUpStaysWhollyOnScreen_data();
    void popUpStaysWhollyOnScreen();

private:
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

Q_DECLARE_METATYPE(Qt::Corner)

namespace {

// The title bar and border around a window's client area.
QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The corner of a rectangle, its right and bottom edges taken just outside it:
// a window and the screen that share an edge share the corners on it.
QPoint cornerOf(const QRect &rectangle, Qt::Corner corner)
{
    const int right = rectangle.x() + rectangle.width();
    const int bottom = rectangle.y() + rectangle.height();
    switch (corner) {
    case Qt::TopLeftCorner:
        return rectangle.topLeft();
    case Qt::TopRightCorner:
        return {right, rectangle.y()};
    case Qt::BottomLeftCorner:
        return {rectangle.x(), bottom};
    case Qt::BottomRightCorner:
        return {right, bottom};
    }
    return {};
}

} // namespace

void PlacementTest::mainWindowStartsCentred()
{
    // Centred before the window system has framed it: off by half its border at most.
    const QRect frame = window(1)->frameGeometry();
    QVERIFY(qAbs(frame.center().x() - screen().center().x()) <= 4);
    QVERIFY(qAbs(frame.center().y() - screen().center().y()) <= 4);
}

void PlacementTest::replacingWindowTakesThePlace_data()
{
    QTest::addColumn<QString>("path"); // buttons pressed, window after window, from the main window
    QTest::addColumn<QList<int>>("windows");
    QTest::newRow("grade 7 menu") << "Command1" << QList<int>{1, 3};
    QTest::newRow("a topic window") << "Command2,Command3" << QList<int>{1, 4, 14};
    QTest::newRow("next task") << "Command2,Command3,Command3" << QList<int>{1, 4, 14, 18};
    QTest::newRow("back to the main window") << "Command2,Command3,Command1(0)" << QList<int>{1, 4, 14, 1};
}

void PlacementTest::replacingWindowTakesThePlace()
{
    QFETCH(QString, path);
    QFETCH(QList<int>, windows);
    window(1)->move(37, 21); // where the pupil dragged it
    const QStringList buttons = path.split(u',');
    for (qsizetype step = 0; step < buttons.size(); ++step) {
        const QRect before = window(windows[step])->geometry();
        click(windows[step], buttons[step]);
        QCOMPARE(shownWindows(), QList<int>{windows[step + 1]});
        QCOMPARE(window(windows[step + 1])->geometry(), before);
    }
}

void PlacementTest::popUpComesUpOverItsOpener_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("popUp");
    QTest::newRow("help of the main window") << 1 << "Label1" << 27;
    QTest::newRow("rule of Form14") << 14 << "Command5" << 15;
    QTest::newRow("help of Form9") << 9 << "Label13" << 31;
}

void PlacementTest::popUpComesUpOverItsOpener()
{
    QFETCH(int, opener);
    QFETCH(QString, control);
    QFETCH(int, popUp);
    if (opener != 1)
        shell().move(1, opener);
    window(opener)->move(60, 10);
    click(opener, control);
    QVERIFY(isShown(popUp));
    const QRect over = window(opener)->frameGeometry();
    const QRect shown = window(popUp)->frameGeometry();
    QVERIFY(screen().contains(shown));
    QVERIFY2(over.contains(shown.center()), "the pop-up lies over the window it was opened from");
}

void PlacementTest::popUpStaysOnScreen()
{
    // The opener hangs off the bottom right of the screen; its help window does not.
    window(1)->move(screen().right() - 100, screen().bottom() - 50);
    click(1, QStringLiteral("Label1"));
    QVERIFY(screen().contains(window(27)->frameGeometry()));
}

void PlacementTest::popUpOnScreenStaysWhereItIs()
{
    click(1, QStringLiteral("Label1"));
    window(27)->move(5, 6);
    click(1, QStringLiteral("Label1"));
    QCOMPARE(window(27)->pos(), QPoint(5, 6));
}

// The main window's frame leaves as much of the screen free to its left as to
// its right, and above as below (to the odd pixel that cannot be halved).
void PlacementTest::mainWindowFrameHasEqualRoomOnEverySide()
{
    // 11910 x 8520 twips.
    QCOMPARE(window(1)->size(), QSize(794, 568));
    const QRect frame = window(1)->frameGeometry();
    const QPoint before = frame.topLeft() - screen().topLeft();
    const QPoint after = cornerOf(screen(), Qt::BottomRightCorner) - cornerOf(frame, Qt::BottomRightCorner);
    const QString room = QStringLiteral("left %1, right %2, above %3, below %4")
                             .arg(before.x())
                             .arg(after.x())
                             .arg(before.y())
                             .arg(after.y());
    QVERIFY2(before.x() >= 0 && qAbs(before.x() - after.x()) <= 1, qPrintable(room));
    QVERIFY2(before.y() >= 0 && qAbs(before.y() - after.y()) <= 1, qPrintable(room));
}

void PlacementTest::popUpStaysWhollyOnScreen_data()
{
    QTest::addColumn<int>("opener");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("popUp");
    QTest::addColumn<QSize>("client"); // the pop-up's client area: its twips over 15
    // Both measured from the same corner of the screen to that corner of the
    // window's frame, which is that of the opener grown by 794 x 568.
    QTest::addColumn<Qt::Corner>("corner");
    QTest::addColumn<QPoint>("openerAt");
    QTest::addColumn<QPoint>("popUpAt");

    // Over the middle of the opener: (794 - 549) / 2 = 122, (568 - 442) / 2 = 63.
    QTest::newRow("on screen") << 1 << "Label1" << 27 << QSize(549, 442) << Qt::TopLeftCorner
                               << QPoint(60, 10) << QPoint(182, 73);
    QTest::newRow("off the right and bottom edges")
        << 1 << "Label1" << 27 << QSize(549, 442) << Qt::BottomRightCorner << QPoint(698, 522)
        << QPoint(0, 0);
    // Over the middle it would stand at (-173, -125).
    QTest::newRow("off the left and top edges") << 14 << "Command5" << 15 << QSize(540, 417)
                                                << Qt::TopLeftCorner << QPoint(-300, -200) << QPoint(0, 0);
    // (568 - 378) / 2 = 95 down from the opener's top.
    QTest::newRow("off the right edge") << 9 << "Label13" << 31 << QSize(463, 378) << Qt::TopRightCorner
                                        << QPoint(300, 100) << QPoint(0, 195);
    // (794 - 410) / 2 = 192 right of the opener's left; over the middle it would
    // end 300 - (568 - 304) / 2 = 168 below the screen.
    QTest::newRow("off the bottom edge") << 13 << "Command5" << 6 << QSize(410, 304) << Qt::BottomLeftCorner
                                         << QPoint(20, 300) << QPoint(212, 0);
    // (568 - 389) / 2 = 89 down from the opener's top.
    QTest::newRow("off the left edge")
        << 21 << "Lbl19" << 39 << QSize(484, 389) << Qt::TopLeftCorner << QPoint(-500, 50) << QPoint(0, 139);
}

// A pop-up comes up over the middle of the window it was opened from, moved
// no further than it takes to lie wholly on the screen.
void PlacementTest::popUpStaysWhollyOnScreen()
{
    QFETCH(int, opener);
    QFETCH(QString, control);
    QFETCH(int, popUp);
    QFETCH(QSize, client);
    QFETCH(Qt::Corner, corner);
    QFETCH(QPoint, openerAt);
    QFETCH(QPoint, popUpAt);
#ifdef Q_OS_WIN
    QSKIP("Windows gives a tool window (a pop-up) a lower title bar than the window beneath it; "
          "the frames and places written out here are those of equal title bars");
#endif

    if (opener != 1)
        shell().move(1, opener);
    QWidget *beneath = window(opener);
    const QRect frame = beneath->frameGeometry();
    beneath->move(cornerOf(screen(), corner) + openerAt - (cornerOf(frame, corner) - frame.topLeft()));
    QCOMPARE(cornerOf(beneath->frameGeometry(), corner) - cornerOf(screen(), corner), openerAt);

    click(opener, control);
    QVERIFY(isShown(popUp));
    QCOMPARE(window(popUp)->size(), client);
    const QRect shown = window(popUp)->frameGeometry();
    QCOMPARE(shown.size(), client.grownBy(frameOf(beneath)));
    QCOMPARE(cornerOf(shown, corner) - cornerOf(screen(), corner), popUpAt);
    QVERIFY(screen().contains(shown));
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
