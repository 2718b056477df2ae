#include "shell.h"

#include "controls/window.h"
#include "windowfactory.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace parta {

Shell::Shell()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

Shell::~Shell()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
    for (auto &slot : slots) {
        if (slot)
            slot->removeEventFilter(this);
    }
}

void Shell::start()
{
    ended = false;
    QWidget *main = window(forms::mainWindow);
    if (!main->testAttribute(Qt::WA_Moved))
        centreOnScreen(main);
    show(forms::mainWindow);
}

QWidget *Shell::window(int number)
{
    if (!isWindowNumber(number))
        return nullptr;
    auto &slot = slots[static_cast<std::size_t>(number)];
    if (!slot) {
        slot = createWindow(number, *this);
        slot->installEventFilter(this);
    }
    return slot.get();
}

bool Shell::exists(int number) const
{
    return isWindowNumber(number) && slots[static_cast<std::size_t>(number)] != nullptr;
}

namespace {

// Sets Qt's own record of the active window. Qt 6.5 deprecates this for
// activateWindow(), which asks the window system; here the window system has
// nothing left to change.
void makeActive(QWidget *window)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

} // namespace

void Shell::show(int number)
{
    if (QWidget *w = window(number)) {
        w->show();
        // Qt shows the focus frame in a window only after a Tab there (and
        // forgets it when the window is shown); a pupil who opened the window
        // with a key sees it at once.
        if (keyboardInUse)
            w->setAttribute(Qt::WA_KeyboardFocusChange);
        w->activateWindow();
        // Hidden, a window stops being Qt's active window but stays the focus
        // window of the layer beneath; shown again at once (a variant chosen
        // anew on its own window), the window system reports no change and Qt
        // would never make it active again.
        if (QGuiApplication::focusWindow() == w->windowHandle() && QApplication::activeWindow() != w)
            makeActive(w);
        std::erase(shownOrder, number);
        shownOrder.push_back(number);
    }
}

void Shell::hide(int number)
{
    QWidget *w = window(number);
    if (!w)
        return;
    const bool wasActive = QApplication::activeWindow() == w || !QApplication::activeWindow();
    w->hide();
    std::erase(shownOrder, number);
    // Without a window manager nothing else gives the focus to the window
    // beneath (a pop-up closed by its button or Esc): the one shown before it
    // gets it back, with the control that had it.
    if (wasActive && !shownOrder.empty())
        window(shownOrder.back())->activateWindow();
}

void Shell::move(int from, int to)
{
    // A full-size window takes exactly the place of the one it replaces, so
    // that the picture does not jump.
    QWidget *source = window(from);
    QWidget *target = window(to);
    if (source && target && source != target && !isPopUpWindow(from) && !isPopUpWindow(to))
        target->move(source->pos());
    show(to);
    hide(from);
}

void Shell::popUp(int number)
{
    QWidget *popUpWindow = window(number);
    // A pop-up comes up over the window it was opened from; one already on
    // screen stays where the pupil put it. The About window places itself.
    if (popUpWindow && !popUpWindow->isVisible() && number != forms::about) {
        if (QWidget *opener = fullSizeWindowOnScreen())
            placeOver(popUpWindow, opener);
    }
    hide(number);
    show(number);
}

QWidget *Shell::fullSizeWindowOnScreen() const
{
    for (std::size_t n = 1; n < slots.size(); ++n) {
        if (slots[n] && slots[n]->isVisible() && !isPopUpWindow(static_cast<int>(n)))
            return slots[n].get();
    }
    return nullptr;
}

void Shell::end()
{
    ended = true;
    shownOrder.clear();
    for (auto &slot : slots) {
        if (slot)
            slot->hide();
    }
    QCoreApplication::quit();
}

namespace {

QRect availableGeometry(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The outer size of a window, title bar and border included. Until the window
// system has framed it once, the frame of a window that has one stands in.
QSize outerSize(const QWidget *window, const QWidget *framed)
{
    const QSize frame = window->frameGeometry().size();
    if (frame != window->size() || !framed)
        return frame;
    return window->size() + (framed->frameGeometry().size() - framed->size());
}

// Keeps a window of that size wholly on the screen, where it fits.
QPoint keptOnScreen(QPoint topLeft, QSize size, const QRect &screen)
{
    if (screen.isEmpty())
        return topLeft;
    topLeft.setX(std::max(screen.left(), std::min(topLeft.x(), screen.right() + 1 - size.width())));
    topLeft.setY(std::max(screen.top(), std::min(topLeft.y(), screen.bottom() + 1 - size.height())));
    return topLeft;
}

} // namespace

void Shell::placeOver(QWidget *popUpWindow, const QWidget *opener)
{
    const QRect over = opener->frameGeometry();
    const QSize size = outerSize(popUpWindow, opener);
    const QPoint centred(over.x() + (over.width() - size.width()) / 2,
                         over.y() + (over.height() - size.height()) / 2);
    popUpWindow->move(keptOnScreen(centred, size, availableGeometry(opener)));
}

int Shell::numberOf(const QObject *window) const
{
    for (std::size_t i = 1; i < slots.size(); ++i) {
        if (slots[i].get() == window)
            return static_cast<int>(i);
    }
    return 0;
}

void Shell::discard(int number)
{
    // The window is in the middle of its own close: let it finish, then delete it.
    std::erase(shownOrder, number);
    QWidget *closing = slots[static_cast<std::size_t>(number)].release();
    closing->removeEventFilter(this);
    closing->hide();
    closing->deleteLater();
}

bool Shell::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        keyboardInUse = true;
    else if (event->type() == QEvent::MouseButtonPress)
        keyboardInUse = false;
    // The close button of the title bar: a pop-up window is discarded and comes
    // back as new next time; closing a full-size window ends the program, as
    // "Выход" does, so that nothing is left running without a window on screen.
    if (event->type() == QEvent::Close) {
        const int number = numberOf(watched);
        if (number != 0) {
            if (isPopUpWindow(number))
                discard(number);
            else
                end();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace parta
