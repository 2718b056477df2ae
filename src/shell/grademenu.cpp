/*
 * Builds the two grade menus from two constant tables that share one layout: a header picture, a
 * help label, a tasks label, the button back to the main window and five topic buttons.
 * createGradeMenu picks the table by window number and adds the controls. It wires each topic
 * button to a Navigation move from this menu to that topic's first window, and wires the help
 * label to pop up the grade's help window.
 */
#include "grademenu.h"

#include "controls/build.h"
#include "controls/button.h"
#include "controls/focuschain.h"
#include "controls/headerrows.h"
#include "controls/label.h"
#include "controls/navigation.h"
#include "controls/window.h"
#include "core/windowregistry.h"

#include <array>

namespace parta {

namespace {

// One topic button. Its left edge, width, height, font and face come from the menu; only its top,
// caption and target differ.
struct TopicButton {
    const char *name;
    int top;
    const char *caption;
    int target; // the topic's first window
};

// form3 and form4 set these fields by position, so the order of the fields here must match those
// tables.
struct GradeMenu {
    WindowLook window;
    const char *header;
    TwipsRect helpLabel;
    LabelRow tasksLabel;
    int buttonLeft;
    int buttonWidth;
    FontLook buttonFont;
    Rgb buttonFace;
    Rgb mainWindowFace;
    // The pop-up window that the help label opens.
    int helpWindow;
    // In the order of the keyboard focus; the tops place them on screen.
    std::array<TopicButton, 5> topics;
};

constexpr Rgb menuBackground = {255, 192, 128};

constexpr GradeMenu form3 = {
    {forms::grade7Menu, "7 класс", fullSizeClient, menuBackground, TitleBar::Fixed, WindowIcon::Menu},
    ":/pictures/header-grade7.svg",
    {360, 1440, 1545, 510},
    {.name = "Label1",
     .rect = {5040, 1440, 2655, 520},
     .caption = "Задания:",
     .font = {Face::Arial, 20.25, Weight::Bold, true},
     .background = Rgb{0, 255, 0},
     .text = {192, 0, 192},
     .border = true,
     .alignment = Align::Centre},
    720,
    10335,
    {Face::TimesNewRoman, 21.75, Weight::Bold},
    {0, 255, 255},
    {255, 128, 128},
    forms::grade7MenuHelp,
    {{
        {"Command2", 2160, "Разделы науки о языке", forms::linguisticsBranchesI},
        {"Command3", 3240, "Выделение причастного оборота запятыми", forms::participialCommas},
        {"Command4", 4320, "НЕ с причастиями и деепричастиями", forms::negation},
        {"Command5", 5400, "Гласные перед н в страдательных причастиях", forms::passiveVowels},
        {"Command6", 6480, "Словарная работа", forms::vocabulary7},
    }},
};

// Button names skip Command6: the last topic here is Command7.
constexpr GradeMenu form4 = {
    {forms::grade8Menu, "8 класс", fullSizeClient, menuBackground, TitleBar::Fixed, WindowIcon::Menu},
    ":/pictures/header-grade8.svg",
    {480, 1440, 1545, 510},
    {.name = "Label1",
     .rect = {5160, 1440, 2655, 525},
     .caption = "Задания:",
     .font = {Face::Arial, 20.25, Weight::Bold, true},
     .background = Rgb{0, 255, 255},
     .text = {192, 0, 192},
     .border = true,
     .alignment = Align::Centre},
    960,
    9975,
    {Face::TimesNewRoman, 24, Weight::Bold},
    {0, 255, 0},
    {255, 255, 0},
    forms::grade8MenuHelp,
    {{
        {"Command2", 2160, "Связь слов в словосочетаниях", forms::wordConnectionChooser},
        {"Command3", 3240, "Сказуемое", forms::predicateKinds},
        // "Тире..." takes the focus before "Односоставные...", though it stands below it.
        {"Command4", 5400, "Тире между подлежащим и сказуемым", forms::predicateDash},
        {"Command5", 4320, "Односоставные предложения", forms::oneMemberSentences},
        {"Command7", 6480, "Словарная работа", forms::vocabulary8},
    }},
};

} // namespace

std::unique_ptr<QWidget> createGradeMenu(int number, Navigation &navigation)
{
    // Any other number stops the program, since only these two menus have tables.
    if (number != forms::grade7Menu && number != forms::grade8Menu)
        qFatal("Form%d is not a grade menu", number);
    const GradeMenu &menu = number == forms::grade7Menu ? form3 : form4;
    auto window = std::make_unique<Window>(menu.window);
    QWidget *w = window.get();

    // The header's place and background are fixed; only the picture differs between the grades.
    addDocument(w, {"OLE1", {240, 240, 11445, 1065}, {255, 255, 0}, menu.header});
    auto *help = addLabel(w, helpLabel("Label2", menu.helpLabel));
    addLabel(w, menu.tasksLabel);
    // "Главное окно" comes first in the focus order.
    auto *mainWindow = addButton(w, {"Command1",
                                     {9120, 7320, 2415, 735},
                                     "Главное окно",
                                     {Face::TimesNewRoman, 18, Weight::Bold},
                                     menu.mainWindowFace});
    // A move, not a pop-up: the menu goes away and the main window replaces it.
    QObject::connect(mainWindow, &Button::clicked, w,
                     [&navigation, number] { navigation.move(number, forms::mainWindow); });
    for (const TopicButton &topic : menu.topics) {
        auto *button = addButton(w, {topic.name,
                                     {menu.buttonLeft, topic.top, menu.buttonWidth, 735},
                                     topic.caption,
                                     menu.buttonFont,
                                     menu.buttonFace});
        // Copied out so that the lambda holds the number by value.
        const int target = topic.target;
        QObject::connect(button, &Button::clicked, w,
                         [&navigation, number, target] { navigation.move(number, target); });
    }
    QObject::connect(help, &Label::clicked, w,
                     [&navigation, helpWindow = menu.helpWindow] { navigation.popUp(helpWindow); });
    // Runs after every control has been added, so it sees the labels above.
    appendClickableLabels(w);
    // Focus is set last, after all the buttons exist, so the menu opens with "Главное окно"
    // focused.
    mainWindow->setFocus();
    return window;
}

} // namespace parta
