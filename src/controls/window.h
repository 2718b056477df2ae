#pragma once

#include "core/twips.h"
#include "palette.h"

#include <QWidget>

namespace parta {

enum class TitleBar {
    Fixed,     // normal title bar with icon, fixed size
    Resizable, // normal title bar with icon, resizable border
    Tool,      // the narrow title bar of a tool window, no icon, fixed size
};

enum class WindowIcon { None, Main, Menu, Exercise, Information };

struct WindowLook {
    int number = 0; // the window is named Form<number>
    const char *caption = "";
    TwipsSize client = fullSizeClient;
    Rgb background = {255, 255, 255};
    TitleBar titleBar = TitleBar::Fixed;
    WindowIcon icon = WindowIcon::Exercise;
};

// A top-level window of the program: its name, caption, client size,
// background, title bar and icon.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(const WindowLook &look);

    int number() const { return windowNumber; }

    // A pop-up window whose text is its message (About, a rule, a help, the
    // praise): a screen reader takes it for a dialog and reads its text, or
    // else its description, when it opens.
    void setReadAsMessage(bool message) { readAsMessage = message; }
    bool isReadAsMessage() const { return readAsMessage; }

private:
    int windowNumber;
    bool readAsMessage = false;
};

QString windowName(int number);

// Puts a window's outer frame in the middle of its screen (the whole screen,
// as the About window's rule has it): left (screen width − window width) / 2,
// top (screen height − window height) / 2. The window is created first, so
// that a window system which frames windows at once has framed it.
void centreOnScreen(QWidget *window);

} // namespace parta
