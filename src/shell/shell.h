#pragma once

#include "controls/navigation.h"
#include "core/windowregistry.h"

#include <QObject>

#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace parta {

// The program: one slot for each of its 41 windows and the steps that change
// which of them are on screen. A window is created the first time something
// needs it and keeps its state while hidden; it lives until the Shell is
// destroyed, except a pop-up window closed from its title bar, which is
// discarded and built anew the next time it is needed.
class Shell : public QObject, public Navigation {
    Q_OBJECT
public:
    static constexpr int windowCount = parta::windowCount;

    Shell();
    ~Shell() override;
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    // Creates the main window and shows it.
    void start();

    // The window Form<number>, created on first use; null for a number outside 1..41.
    QWidget *window(int number);
    bool exists(int number) const;

    void show(int number);
    void hide(int number) override;
    void move(int from, int to) override;
    void popUp(int number) override;
    // Hides every window and asks the event loop to quit; never exits the process.
    void end() override;
    bool hasEnded() const { return ended; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void discard(int number);
    QWidget *fullSizeWindowOnScreen() const;
    static void placeOver(QWidget *popUpWindow, const QWidget *opener);
    int numberOf(const QObject *window) const;

    std::array<std::unique_ptr<QWidget>, windowCount + 1> slots; // slot 0 unused
    bool ended = false;
    // The windows on screen, the one shown last at the end: when a window goes,
    // the one shown before it gets the focus back.
    std::vector<int> shownOrder;
    // Whether the pupil's last press was a key rather than a mouse button: a
    // window a key opens shows its focus frame at once.
    bool keyboardInUse = false;
};

} // namespace parta
