#include "exercisewindow.h"

#include "controls/announcement.h"
#include "controls/build.h"
#include "controls/button.h"
#include "controls/focuschain.h"
#include "controls/label.h"
#include "controls/navigation.h"
#include "controls/textbox.h"
#include "core/numberfield.h"
#include "core/windowregistry.h"
#include "items.h"
#include "topic.h"

#include <QAccessible>

#include <algorithm>

namespace parta {

namespace {

// A control the table names; a name without its control stops the program.
QWidget *namedControl(QWidget *window, const ExerciseWindowData &table, const char *name)
{
    auto *control = window->findChild<QWidget *>(QString::fromUtf8(name));
    if (!control)
        qFatal("The table of Form%d names the control %s, which the window does not have",
               table.window.number, name);
    return control;
}

} // namespace

ExerciseWindow::ExerciseWindow(Navigation &navigation_, const ExerciseWindowData &table,
                               std::unique_ptr<Topic> topic_)
    : Window(table.window), navigation(navigation_), rules(table.rules), topic(std::move(topic_))
{
    if (const char *fault = tableFault(table))
        qFatal("The table of Form%d is wrong: %s", table.window.number, fault);
    topic->build(this);

    const FrameLayout &layout = table.layout;
    if (layout.loadedVariant) {
        // Another control covers it; hidden, a screen reader does not read it either.
        loadedVariant = addLabel(this, *layout.loadedVariant);
        loadedVariant->hide();
    }
    newTaskButton = addButton(this, layout.newTask);
    Label *variantCaption = layout.variantCaption ? addLabel(this, *layout.variantCaption) : nullptr;
    if (layout.variantField)
        variantField = addTextBox(this, *layout.variantField);
    if (layout.check)
        checkButton = addButton(this, *layout.check);
    Label *errorsCaption = layout.errorsCaption ? addLabel(this, *layout.errorsCaption) : nullptr;
    if (layout.errorCounter)
        errorCounter = addLabel(this, *layout.errorCounter);
    auto *nextButton = addButton(this, layout.next);
    auto *mainWindowButton = addButton(this, layout.mainWindow);
    auto *help = addLabel(this, layout.help);
    Button *ruleButton = layout.rule ? addButton(this, *layout.rule) : nullptr;

    if (checkButton)
        checkButton->setEnabled(rules.checkEnabledFirst);
    if (variantField)
        variantField->setAccessibleName(QStringLiteral("Вариант"));
    if (errorCounter)
        errorCounter->setAccessibleName(QStringLiteral("Ошибки:"));
    // The captions name the field and the counter: a screen reader reads them
    // as those controls' names, not a second time on their own. The counter's
    // name carries the count after its caption's words, so the caption is not
    // its label too, which a screen reader would say before the name.
    if (variantCaption && variantField)
        variantCaption->setBuddy(variantField);
    if (errorsCaption && errorCounter)
        errorsCaption->setReadInAnotherName(true);
    applyFocusOrder(table);

    connect(newTaskButton, &Button::clicked, this, &ExerciseWindow::newTask);
    if (checkButton)
        connect(checkButton, &Button::clicked, this, &ExerciseWindow::check);
    connect(nextButton, &Button::clicked, this, [this] {
        if (rules.nextWindow == 0)
            navigation.end();
        else
            leaveTo(rules.nextWindow);
    });
    connect(mainWindowButton, &Button::clicked, this, [this] { leaveTo(forms::mainWindow); });
    connect(help, &Label::clicked, this, [this] { navigation.popUp(rules.helpWindow); });
    if (ruleButton)
        connect(ruleButton, &Button::clicked, this, [this] { navigation.popUp(rules.ruleWindow); });
}

ExerciseWindow::~ExerciseWindow() = default;

void ExerciseWindow::applyFocusOrder(const ExerciseWindowData &table)
{
    QList<QWidget *> order;
    for (const char *name : table.focusOrder)
        order.append(namedControl(this, table, name));
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget *last = appendClickableLabels(this, order.isEmpty() ? nullptr : order.last());
    // The counter comes last, and Tab reaches it while it shows a count.
    if (errorCounter && last)
        placeInFocusChainAfter(last, errorCounter);

    QWidget *first = table.firstFocus ? namedControl(this, table, table.firstFocus) : nullptr;
    if (!first) {
        const auto enabled =
            std::find_if(order.begin(), order.end(), [](QWidget *w) { return w->isEnabled(); });
        first = enabled != order.end() ? *enabled : nullptr;
    }
    if (first)
        first->setFocus();
}

void ExerciseWindow::resetFrame(bool checkEnabled)
{
    if (checkButton)
        checkButton->setEnabled(checkEnabled);
    if (errorCounter) {
        errorCounter->clear();
        errorCounter->setAccessibleName(QStringLiteral("Ошибки:"));
        errorCounter->setFocusPolicy(Qt::NoFocus);
    }
}

void ExerciseWindow::startTopicTask()
{
    topic->startNewTask();
    forgetVerdicts(markedItems);
    markedItems.clear();
}

void ExerciseWindow::showErrors(int errors)
{
    errorCounter->setText(QString::number(errors));
    errorCounter->setFocusPolicy(Qt::TabFocus);
    const QString count = QStringLiteral("Ошибки: %1").arg(errors);
    errorCounter->setAccessibleName(count);
    QAccessibleEvent nameChanged(errorCounter, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(errorCounter, count);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent alert(errorCounter, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
#endif
}

void ExerciseWindow::correctRange()
{
    if (!variantField)
        return;
    const double value = leadingNumberValue(variantField->text());
    if (value >= 1 && value <= rules.variants)
        return;
    variantField->setText(QStringLiteral("1"));
    if (loadedVariant)
        loadedVariant->setText(QStringLiteral("1"));
}

std::optional<int> ExerciseWindow::chosenVariant() const
{
    const QString text = variantField->text();
    const std::optional<double> value =
        rules.selection == Reading::LeadingNumber ? leadingNumberValue(text) : wholeTextValue(text);
    for (int k = 1; k <= rules.variants; ++k) {
        if (value == k)
            return k;
    }
    return std::nullopt;
}

int ExerciseWindow::variantOnScreen() const
{
    switch (rules.kind) {
    case ExerciseKind::WindowSwitching:
        return rules.ownVariant;
    case ExerciseKind::InWindow:
        // The hidden label only ever holds "1" to "3".
        return loadedVariant ? loadedVariant->text().toInt() : 1;
    case ExerciseKind::SingleTask:
    case ExerciseKind::VariantChooser:
        return 1;
    }
    return 1;
}

void ExerciseWindow::rewriteField(const char *text)
{
    if (text && variantField)
        variantField->setText(QString::fromUtf8(text));
}

int ExerciseWindow::variantWindow(int variant) const
{
    return rules.variantWindows[static_cast<std::size_t>(variant - 1)];
}

void ExerciseWindow::newTask()
{
    switch (rules.kind) {
    case ExerciseKind::VariantChooser:
        correctRange();
        if (const std::optional<int> variant = chosenVariant())
            navigation.move(number(), variantWindow(*variant));
        break;
    case ExerciseKind::WindowSwitching:
        startTopicTask();
        resetFrame(true);
        correctRange();
        if (const std::optional<int> variant = chosenVariant()) {
            if (*variant == rules.ownVariant)
                navigation.popUp(number()); // hidden and shown again: it stays on screen
            else
                navigation.move(number(), variantWindow(*variant));
        }
        rewriteField(rules.field.onNewTask);
        break;
    case ExerciseKind::SingleTask:
        startTopicTask();
        resetFrame(true);
        break;
    case ExerciseKind::InWindow:
        startTopicTask();
        resetFrame(true);
        correctRange();
        if (const std::optional<int> variant = chosenVariant()) {
            topic->load(*variant);
            loadedVariant->setText(QString::number(*variant));
            // The items change where the pupil's eyes are, not where the focus is.
            announce(newTaskButton, QStringLiteral("Загружен вариант %1").arg(*variant));
        }
        rewriteField(rules.field.onNewTask);
        break;
    }
}

void ExerciseWindow::check()
{
    if (!checkButton || !checkButton->isEnabled())
        return;
    const ItemMarks marks = topic->check(variantOnScreen());
    paintVerdicts(marks.items, marks.result.verdicts, rules.marks);
    markedItems = marks.items;
    showErrors(marks.result.errors);
    // The count is what the pupil asked for: the focus goes to the counter,
    // whose name carries it, so that a screen reader speaks it, before the
    // disabled "Проверить" hands the focus on to a control that a second Enter
    // would press.
    if (errorCounter && checkButton->hasFocus())
        errorCounter->setFocus(Qt::OtherFocusReason);
    checkButton->setEnabled(false);
    rewriteField(rules.field.onCheck);
    if (marks.result.errors == 0)
        navigation.popUp(forms::praise);
}

void ExerciseWindow::leaveTo(int target)
{
    navigation.move(number(), target);
    if (rules.kind == ExerciseKind::VariantChooser)
        return;
    topic->leave();
    forgetVerdicts(markedItems);
    markedItems.clear();
    // Only an in-window exercise waits for "Задание" when it comes back.
    resetFrame(rules.kind != ExerciseKind::InWindow);
    rewriteField(target == forms::mainWindow ? rules.field.onMainWindow : rules.field.onNextTask);
}

} // namespace parta
