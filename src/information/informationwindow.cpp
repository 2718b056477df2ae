/*
 * Builds every pop-up information window from one constant table. createInformationWindow finds
 * the row whose window number matches, makes an InformationWindow with that row's look, then adds
 * whichever of the title, documents and text label the row fills in, and the single button last.
 * The helpers help, rule and ruleWindow build rows for the families that share one shape, so one
 * help row differs from another only in its number, caption, sizes, font size, text resource and
 * button place. Both the button and the Esc key lead to the same Navigation hide of the window's
 * number.
 */
#include "informationwindow.h"

#include "controls/build.h"
#include "controls/button.h"
#include "controls/documentview.h"
#include "controls/headerrows.h"
#include "controls/label.h"
#include "controls/navigation.h"
#include "controls/window.h"
#include "core/windowregistry.h"

#include <QShortcut>

#include <algorithm>
#include <array>
#include <optional>

namespace parta {

namespace {

// What one information window holds besides its button: a title label, one or
// two document views, a text label whose text is stored in the program.
struct InformationWindowData {
    // The look's number is the key that createInformationWindow searches the table by.
    WindowLook window;
    // Each optional row is added only when present, and a row left out of an initializer stays
    // empty: a help row has neither title nor documents, and a rule row has no text label.
    std::optional<LabelRow> title;
    std::optional<DocumentRow> document;
    std::optional<DocumentRow> secondDocument;
    std::optional<LabelRow> textLabel;
    // Read with resourceText only when textLabel is present; rows without a text label leave it
    // null.
    const char *textResource = nullptr; // the text of textLabel
    ButtonRow button;
    bool centreOnce = false; // centres itself on the screen when first shown
};

// The background shared by every help window; all other rows name their own.
constexpr Rgb helpBackground = {128, 255, 255};

// Makes a help row: a tool-style window with no icon, holding only a Times New Roman text label at
// the given size and one bold OK button named Command1 whose font and face are the same in every
// help window. The window never centres itself.
constexpr InformationWindowData help(int number, const char *caption, TwipsSize client, const char *label,
                                     TwipsRect labelRect, double points, const char *text, TwipsRect ok)
{
    return {
        .window = {number, caption, client, helpBackground, TitleBar::Tool, WindowIcon::None},
        .textLabel = LabelRow{.name = label, .rect = labelRect, .font = {Face::TimesNewRoman, points}},
        .textResource = text,
        .button = {"Command1", ok, "OK", {Face::TimesNewRoman, 18, Weight::Bold}, {0, 255, 0}},
    };
}

// Makes a rule row with a title, one document and a button, but no text label and no centring.
constexpr InformationWindowData rule(WindowLook window, LabelRow title, DocumentRow document,
                                     ButtonRow button)
{
    return {.window = window, .title = title, .document = document, .button = button};
}

// Rule windows built this way get a fixed title bar and the information icon. The
// participial-commas rule is written out in full because it is resizable and holds a text label
// instead of a document.
constexpr WindowLook ruleWindow(int number, const char *caption, TwipsSize client, Rgb background)
{
    return {number, caption, client, background, TitleBar::Fixed, WindowIcon::Information};
}

// A bold font of the given face and size, which shortens the many bold rows below.
constexpr FontLook bold(Face face, double points)
{
    return {face, points, Weight::Bold};
}

// Holds 24 rows: About, seven rules, the praise window and fifteen help windows. Lookup goes by
// each row's window number, not by its position, so the order here only groups the rows. Each
// number should appear once, because find_if stops at the first match.
const std::array<InformationWindowData, 24> windows = {{
    // About
    {.window =
         {forms::about, "О программе", {7080, 5265}, {0, 255, 255}, TitleBar::Fixed, WindowIcon::Information},
     .document = DocumentRow{.name = "OLE1",
                             .rect = {225, 225, 6615, 4335},
                             .background = {128, 255, 128},
                             .document = ":/content/about.html",
                             .shadow = true},
     .button = {"Command1", {5280, 4680, 1455, 495}, "OK", {Face::ArialBlack, 14.25}, {255, 0, 255}},
     .centreOnce = true},

    // Rules
    rule(ruleWindow(forms::wordConnectionRule, "Правило", {6240, 5010}, {128, 255, 255}),
         titleRow("Label1", {480, 120, 5175, 495}, "Связь слов в словосочетании",
                  bold(Face::TimesNewRoman, 15.75), {0, 255, 0}, {192, 0, 192}),
         {.name = "OLE2",
          .rect = {210, 810, 5775, 3135},
          .background = {255, 255, 128},
          .document = ":/content/rule-word-connection.html"},
         {"Command1", {4560, 4200, 1455, 495}, "ОК", {Face::MsSansSerif, 13.5}, {255, 0, 255}}),
    {.window = {forms::participialCommasRule,
                "Правило",
                {6150, 4560},
                {0, 255, 255},
                TitleBar::Resizable,
                WindowIcon::Information},
     .title = titleRow("Label1", {240, 360, 5625, 735}, "Выделение причастного оборота запятыми",
                       bold(Face::TimesNewRoman, 15.75), {255, 128, 0}),
     .textLabel = LabelRow{.name = "Label2",
                           .rect = {360, 1560, 5340, 1665},
                           .font = {Face::TimesNewRoman, 15.75},
                           .background = Rgb{128, 255, 128},
                           .text = {128, 0, 0},
                           .border = true},
     .textResource = ":/content/rule-participial-commas.txt",
     .button =
         {"Command1", {4200, 3720, 1695, 495}, "OK", bold(Face::TimesNewRoman, 15.75), {255, 128, 255}}},
    rule(ruleWindow(forms::predicateKindsRule, " Правило", {8100, 6255}, {255, 192, 128}),
         titleRow("Label1", {1320, 240, 5415, 495}, "Виды сказуемого", bold(Face::TimesNewRoman, 18),
                  {255, 128, 255}),
         {.name = "OLE1",
          .rect = {210, 930, 7695, 4575},
          .background = {255, 255, 128},
          .document = ":/content/rule-predicate-kinds.html"},
         {"Command1", {6240, 5640, 1575, 495}, "OK", bold(Face::TimesNewRoman, 15.75), {0, 192, 0}}),
    rule(ruleWindow(forms::negationRule, "Правило", {7545, 5910}, {7, 174, 245}),
         titleRow("Label1", {150, 120, 7275, 675}, "НЕ с причастиями и деепричастиями",
                  bold(Face::MsSansSerif, 18), {0, 255, 0}),
         {.name = "OLE1",
          .rect = {240, 930, 6975, 4215},
          .background = {255, 255, 128},
          .document = ":/content/rule-negation.html"},
         {"Command1", {5880, 5400, 1455, 375}, "OK", bold(Face::MsSansSerif, 13.5), {255, 0, 255}}),
    rule(ruleWindow(forms::oneMemberSentencesRule, "Правило", {8295, 6105}, {255, 192, 192}),
         titleRow("Label1", {1320, 120, 5415, 495}, "Односоставные предложения",
                  bold(Face::TimesNewRoman, 18), {255, 255, 0}),
         {.name = "OLE1",
          .rect = {90, 690, 8055, 4815},
          .background = {128, 255, 255},
          .document = ":/content/rule-one-member-sentences.html"},
         {"Command1", {6600, 5640, 1335, 375}, "OK", bold(Face::MsSansSerif, 13.5), {0, 255, 0}}),
    rule(ruleWindow(forms::passiveVowelsRule, "Правило", {5895, 4290}, {181, 248, 5}),
         titleRow("Label1", {120, 120, 5535, 855}, "Гласные перед н в страдательных причастиях",
                  {Face::Arial, 15.75}, {255, 128, 255}, {0, 64, 0}),
         {.name = "OLE1",
          .rect = {120, 1080, 5655, 2535},
          .background = {128, 255, 255},
          .document = ":/content/rule-passive-vowels.html"},
         {"Command1", {4680, 3720, 975, 375}, "OK", bold(Face::TimesNewRoman, 14.25), {255, 128, 0}}),
    rule(ruleWindow(forms::predicateDashRule, "Правило", {7695, 6315}, {0, 255, 255}),
         titleRow("Label3", {360, 240, 6975, 615}, "Тире между подлежащим и сказуемым",
                  bold(Face::TimesNewRoman, 18), {0, 255, 0}, {0, 0, 64}),
         {.name = "OLE1",
          .rect = {90, 1050, 7455, 4605},
          .background = {255, 255, 0},
          .document = ":/content/rule-dash.html"},
         {"Command1", {6240, 5760, 1215, 375}, "OK", bold(Face::TimesNewRoman, 15.75), {128, 128, 255}}),

    // Praise
    {.window = {forms::praise, "Молодец!", {3675, 2235}, {207, 252, 90}, TitleBar::Tool, WindowIcon::None},
     .document = DocumentRow{.name = "OLE1",
                             .rect = {240, 120, 3135, 975},
                             .background = {207, 252, 90},
                             .picture = ":/pictures/praise-title.svg"},
     .secondDocument = DocumentRow{.name = "OLE2",
                                   .rect = {120, 960, 3495, 855},
                                   .background = {207, 252, 90},
                                   .picture = ":/pictures/praise-subtitle.svg"},
     .button = {"Command1", {2640, 1800, 855, 375}, "OK", bold(Face::TimesNewRoman, 14.25), {0, 255, 0}}},

    // Help
    help(forms::mainWindowHelp, " Справка", {8235, 6630}, "Label1", {240, 120, 7695, 5775}, 14.25,
         ":/content/help/form27.txt", {6720, 6000, 1215, 495}),
    help(forms::grade7MenuHelp, "Справка", {5655, 3795}, "Label1", {360, 120, 5295, 3495}, 14.25,
         ":/content/help/form28.txt", {4320, 3120, 1095, 495}),
    help(forms::grade8MenuHelp, "Справка", {5700, 3735}, "Label1", {240, 120, 5175, 3495}, 15,
         ":/content/help/form29.txt", {4320, 3120, 1095, 495}),
    help(forms::wordConnectionChooserHelp, "Справка", {6540, 5085}, "Label1", {240, 240, 6015, 4095}, 14.25,
         ":/content/help/form30.txt", {4920, 4320, 1095, 495}),
    help(forms::wordConnectionIHelp, "Справка", {6945, 5670}, "Label1", {240, 120, 6495, 4695}, 14.25,
         ":/content/help/form31.txt", {5640, 4920, 1095, 495}),
    help(forms::wordConnectionIIHelp, "Справка", {6825, 5535}, "Label2", {240, 120, 6495, 4695}, 14.25,
         ":/content/help/form33.txt", {5160, 4800, 1095, 495}),
    help(forms::wordConnectionIIIHelp, "Справка", {6855, 5505}, "Label2", {240, 120, 6495, 4695}, 14.25,
         ":/content/help/form34.txt", {5400, 4800, 1095, 495}),
    help(forms::linguisticsBranchesHelp, "Справка", {6870, 5610}, "Label1", {240, 120, 6375, 4695}, 14.25,
         ":/content/help/form32.txt", {5280, 4800, 1095, 495}),
    help(forms::participialCommasHelp, "Справка", {6825, 5730}, "Label2", {120, 120, 6495, 4695}, 14.25,
         ":/content/help/form35.txt", {5280, 4800, 1095, 495}),
    help(forms::predicateKindsHelp, "Справка", {7410, 6345}, "Label2", {120, 120, 7095, 5535}, 14.25,
         ":/content/help/form36.txt", {6000, 5760, 1095, 495}),
    help(forms::negationHelp, "Справка", {7740, 6630}, "Label2", {240, 120, 7335, 5655}, 14.25,
         ":/content/help/form37.txt", {5760, 5760, 1095, 495}),
    help(forms::oneMemberSentencesHelp, "Справка", {7185, 6105}, "Label2", {120, 120, 6975, 5655}, 14.25,
         ":/content/help/form38.txt", {5760, 5400, 1095, 495}),
    help(forms::passiveVowelsHelp, "Справка", {7260, 5835}, "Label2", {120, 120, 6975, 5055}, 14.25,
         ":/content/help/form39.txt", {5760, 5160, 1095, 495}),
    help(forms::predicateDashHelp, "Справка", {7200, 6150}, "Label2", {120, 120, 6975, 5655}, 14.25,
         ":/content/help/form40.txt", {5760, 5400, 1095, 495}),
    help(forms::vocabularyHelp, "Справка", {7290, 5490}, "Label2", {120, 120, 6975, 4575}, 14.25,
         ":/content/help/form41.txt", {5880, 4680, 1095, 495}),
}};

// An information window, which a screen reader reads as a message; the About
// window centres itself on the screen the first time it is shown and is left
// where the pupil puts it afterwards.
class InformationWindow : public Window {
public:
    // Read-as-message makes a screen reader treat the window as a message when it opens. The
    // centring flag is kept until the first show.
    InformationWindow(const WindowLook &look, bool centreOnce) : Window(look), centrePending(centreOnce)
    {
        setReadAsMessage(true);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The base class handles every show first; the centring below runs after it.
        Window::showEvent(event);
        if (!centrePending)
            return;
        // Cleared before centring, so every later show, including reopening after a hide, leaves
        // the window where the pupil moved it.
        centrePending = false;
        centreOnScreen(this);
    }

private:
    bool centrePending;
};

} // namespace

// Each call builds a fresh window that the caller owns. The button's handler captures the
// navigation by reference, so the Navigation must outlive the window.
std::unique_ptr<QWidget> createInformationWindow(int number, Navigation &navigation)
{
    const auto *data =
        std::find_if(windows.begin(), windows.end(),
                     [number](const InformationWindowData &row) { return row.window.number == number; });
    // qFatal ends the program, so a number with no row is a programming error rather than a case
    // handled at run time.
    if (data == windows.end())
        qFatal("Form%d is not an information window: it has no row in their table", number);
    auto window = std::make_unique<InformationWindow>(data->window, data->centreOnce);
    // A plain pointer for the build helpers; ownership stays with window until it is returned.
    QWidget *w = window.get();

    // Controls are added in a fixed order: title, first document, second document, text label,
    // then the button.
    if (data->title)
        addLabel(w, *data->title);
    if (data->document)
        addDocument(w, *data->document);
    if (data->secondDocument)
        addDocument(w, *data->secondDocument);
    if (data->textLabel) {
        Label *label = addLabel(w, *data->textLabel);
        // The text comes from the resource path stored in the row, converted from UTF-8. Only rows
        // with a text label name such a path.
        label->setText(resourceText(QString::fromUtf8(data->textResource)));
    }
    auto *ok = addButton(w, data->button);
    // Focus starts on the window's only button, so keys act on it from the moment the window
    // opens.
    ok->setFocus();
    // Read as a message when it opens: its texts, or where it has none (the
    // praise) the lettering of its pictures, which describes it.
    QStringList lettering;
    // Only views that report no text contribute their accessible name. In the praise window both
    // picture views count, and their names are joined with one space. A view that does report text
    // is skipped.
    for (const auto *view : w->findChildren<DocumentView *>()) {
        if (view->text().isEmpty())
            lettering.append(view->accessibleName());
    }
    // When every view has text, or there are no views, the description is empty.
    w->setAccessibleDescription(lettering.join(u' '));
    // The number is captured by value and the navigation by reference. With the window as the
    // context object, Qt drops the connection when the window is deleted.
    QObject::connect(ok, &Button::clicked, w, [&navigation, number] { navigation.hide(number); });
    // Esc closes the window as its button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    // Esc triggers the button's click rather than hiding the window directly, so both paths share
    // one handler.
    QObject::connect(escape, &QShortcut::activated, ok, &Button::click);
    return window;
}

} // namespace parta
