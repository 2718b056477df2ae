/*
 * Builds the main window: a header picture, a help label, a prompt, two grade buttons, a picture
 * of a pupil, and the About and quit buttons. Each button and the help label send one request to
 * the Navigation. The grade buttons move from this window to a grade menu, About and the help
 * label pop up their windows, and quit ends the program.
 */
#include "mainwindow.h"

#include "controls/build.h"
#include "controls/button.h"
#include "controls/focuschain.h"
#include "controls/headerrows.h"
#include "controls/label.h"
#include "controls/navigation.h"
#include "controls/window.h"
#include "core/windowregistry.h"

namespace parta {

namespace {

// This window's number, used both in its look and as the source of every move.
constexpr int self = forms::mainWindow;

constexpr WindowLook form1 = {self,        "Главное окно",  fullSizeClient,
                              {0, 255, 0}, TitleBar::Fixed, WindowIcon::Main};

// Shared by the two grade buttons, which differ only in name, place and caption.
constexpr FontLook gradeFont = {Face::BookmanOldStyle, 24, Weight::SemiBold, true};

} // namespace

std::unique_ptr<QWidget> createMainWindow(Navigation &navigation)
{
    auto window = std::make_unique<Window>(form1);
    QWidget *w = window.get();

    addDocument(w, {"OLE1", {240, 360, 11445, 1545}, {255, 255, 0}, ":/pictures/header-main.svg"});
    auto *help = addLabel(w, helpLabel("Label1", {315, 2160, 1545, 510}));
    addLabel(w, {.name = "Label6",
                 .rect = {4200, 2600, 3495, 495},
                 .caption = "Выберите класс",
                 .font = {Face::BookmanOldStyle, 15.75, Weight::SemiBold, true},
                 .background = Rgb{0, 255, 255},
                 .text = {0, 0, 255},
                 .border = true,
                 .alignment = Align::Centre});
    auto *grade7 = addButton(w, {"Command1", {240, 3480, 4935, 855}, "7 класс", gradeFont, {255, 0, 255}});
    auto *grade8 = addButton(w, {"Command2", {6720, 3480, 4935, 855}, "8 класс", gradeFont, {255, 0, 255}});
    addDocument(w, {"OLE2", {4250, 4800, 3540, 2845}, {255, 255, 255}, ":/pictures/pupil.svg"});
    auto *about = addButton(w, {"Command3",
                                {720, 6720, 2535, 855},
                                "О программе",
                                {Face::MonotypeCorsiva, 21.75, Weight::Bold, true},
                                {0, 255, 255}});
    auto *quit = addButton(w, {"Command4",
                               {8640, 6720, 2535, 855},
                               "Выход",
                               {Face::Georgia, 18, Weight::Bold, true},
                               {128, 128, 255}});

    QObject::connect(grade7, &Button::clicked, w,
                     [&navigation] { navigation.move(self, forms::grade7Menu); });
    QObject::connect(grade8, &Button::clicked, w,
                     [&navigation] { navigation.move(self, forms::grade8Menu); });
    QObject::connect(about, &Button::clicked, w, [&navigation] { navigation.popUp(forms::about); });
    // Ending goes through the Navigation rather than closing this window, so every window is dealt
    // with in one place.
    QObject::connect(quit, &Button::clicked, w, [&navigation] { navigation.end(); });
    QObject::connect(help, &Label::clicked, w, [&navigation] { navigation.popUp(forms::mainWindowHelp); });
    // Runs once all the controls exist, so it sees both labels.
    appendClickableLabels(w);
    // The 7 класс button has the focus when the window first opens.
    grade7->setFocus();
    return window;
}

} // namespace parta
