/*
 * Watches the running program between monkey events and reports the first broken rule as text, or
 * an empty string when all rules hold. follow binds the watch to a Shell and must come before
 * check. check adopts every window object it has not yet seen under its number, then runs three
 * checks in order. Adopting records a window's control names the first time its number is seen
 * and, for exercise windows, hooks button clicks that keep the expected state of the check button.
 * The checks compare what is on screen against that recorded state.
 */
#include "programwatch.h"

#include "support/popupwindows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace parta::test {

namespace {

// An exercise window as the monkey sees it.
struct ExerciseWindow {
    int number;
    int items;           // the most errors a check can find
    const char *counter; // the error counter
    const char *newTask; // "Задание", or "Выполнить заново" in Form13
    const char *mainWindow;
    const char *nextTask; // null where the button in its place is "Выход"
    // "Проверить" is enabled when the window is first shown and after the
    // window is left (window-switching exercises and the comma exercise); in
    // the in-window exercises it is disabled then, until "Задание".
    bool checkEnabledAtRest;
};

// One entry per exercise window: counter, newTask, mainWindow and nextTask are object names looked
// up in the window, and items bounds the counter, so Form9 may show 0 to 16 errors.
const std::array<ExerciseWindow, 13> exerciseWindows = {{
    {7, 5, "Lbl", "Command2(0)", "Command1(1)", "Command3", true},
    {8, 5, "Lbl", "Command2(0)", "Command1(1)", "Command3", true},
    {9, 16, "Label4", "Command2", "Command1(0)", "Command3", true},
    {10, 16, "Label4", "Command2(0)", "Command1(0)", "Command3", true},
    {11, 16, "Label4", "Command2(0)", "Command1(0)", "Command3", true},
    {13, 27, "Lbl", "Command2(0)", "Command1(1)", "Command3", true},
    {14, 10, "Label4", "Command2(0)", "Command1(0)", "Command3", false},
    {16, 12, "Lbl", "Command2(0)", "Command1(1)", "Command3", false},
    {18, 4, "Label4", "Command2(0)", "Command1(0)", "Command3", false},
    {21, 18, "Label4", "Command2(0)", "Command1(0)", "Command3", false},
    {23, 12, "Lbl", "Command2(0)", "Command1(1)", "Command3", false},
    {25, 15, "Label4", "Command2(0)", "Command1(0)", nullptr, false},
    {26, 15, "Label4", "Command2(0)", "Command1(0)", nullptr, false},
}};

const char *const checkButton = "Command4";

// Returns null for a number not in the table, which marks the window as not an exercise.
const ExerciseWindow *exerciseWindow(int number)
{
    const auto found = std::find_if(exerciseWindows.begin(), exerciseWindows.end(),
                                    [number](const ExerciseWindow &w) { return w.number == number; });
    return found != exerciseWindows.end() ? &*found : nullptr;
}

QAbstractButton *button(QWidget *window, const char *name)
{
    // A null name yields no button, so Form25 and Form26, which have no next-task entry, get no
    // hook for it.
    return name ? window->findChild<QAbstractButton *>(QString::fromUtf8(name)) : nullptr;
}

QSet<QString> namesOfControls(const QWidget *window)
{
    // Only named widgets count, and they count as a set, so two controls sharing a name make one
    // entry.
    QSet<QString> names;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->objectName().isEmpty())
            names.insert(child->objectName());
    }
    return names;
}

// An error count as the counter shows it: decimal digits without sign or
// leading zeros.
bool isWholeNumberUpTo(const QString &text, int most)
{
    // More than three characters or a leading zero fails before any conversion: "0" passes, "07"
    // and "1000" fail, and "17" fails against a limit of 16.
    if (text.isEmpty() || text.size() > 3 || (text.size() > 1 && text.front() == u'0'))
        return false;
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return text.toInt() <= most;
}

} // namespace

void ProgramWatch::follow(Shell &shell_)
{
    // controlNames is not cleared, so names recorded in an earlier run still serve as the required
    // controls for each number.
    shell = &shell_;
    // Clearing the known windows makes the next check adopt every window again and re-hook its
    // buttons.
    known.fill(nullptr);
    checkEnabled.clear();
}

QString ProgramWatch::check()
{
    for (int n = 1; n <= Shell::windowCount; ++n) {
        // A number whose window object differs from the known one, as when a window is made anew,
        // is adopted again.
        if (shell->exists(n) && known[static_cast<std::size_t>(n)] != shell->window(n))
            adopt(n, shell->window(n));
    }
    // The checks run in this order, and only the first message is returned.
    for (const QString &broken : {windowsOnScreen(), exerciseFrames(), missingControls()}) {
        if (!broken.isEmpty())
            return broken;
    }
    return {};
}

void ProgramWatch::adopt(int number, QWidget *window)
{
    known[static_cast<std::size_t>(number)] = window;
    // Only the first window seen under a number fixes its names; a later window under that number
    // must carry at least those names and may add more.
    if (!controlNames.contains(number))
        controlNames.insert(number, namesOfControls(window));

    const ExerciseWindow *exercise = exerciseWindow(number);
    if (!exercise)
        return;
    // Each newly adopted exercise window starts from its at-rest state, whatever state the
    // previous object under its number was left in.
    checkEnabled[number] = exercise->checkEnabledAtRest;
    // A missing button is reported as a missing control; the rest is followed.
    auto onClick = [this, window, number](const char *name, auto effect) {
        // The window is the connection's context object, so the connection goes away with the
        // window; the effect takes the number, not the window.
        if (QAbstractButton *b = button(window, name))
            QObject::connect(b, &QAbstractButton::clicked, window,
                             [this, number, effect] { effect(number); });
    };
    // The new-task button enables the check button, the check button disables it, and leaving for
    // the main window or the next task restores the at-rest state. In Form14, new task, then
    // check, then Command1(0) gives enabled, disabled, disabled.
    onClick(exercise->newTask, [this](int n) { checkEnabled[n] = true; });
    onClick(checkButton, [this](int n) { checkEnabled[n] = false; });
    const bool atRest = exercise->checkEnabledAtRest;
    onClick(exercise->mainWindow, [this, atRest](int n) { checkEnabled[n] = atRest; });
    onClick(exercise->nextTask, [this, atRest](int n) { checkEnabled[n] = atRest; });
}

QString ProgramWatch::windowsOnScreen() const
{
    QList<int> fullSize;
    QList<int> popUps;
    for (int n = 1; n <= Shell::windowCount; ++n) {
        if (shell->exists(n) && shell->window(n)->isVisible())
            (isPopUp(n) ? popUps : fullSize).append(n);
    }
    auto list = [](const QList<int> &numbers) {
        QStringList names;
        for (int n : numbers)
            names.append(QStringLiteral("Form%1").arg(n));
        return names.isEmpty() ? QStringLiteral("none") : names.join(u", ");
    };
    // Once the program has ended, any visible window is an error; while it runs, exactly one
    // full-size window must be visible, and any number of pop-ups may be.
    if (shell->hasEnded()) {
        if (!fullSize.isEmpty() || !popUps.isEmpty())
            return QStringLiteral("the program has ended but windows are on screen: %1")
                .arg(list(fullSize + popUps));
        return {};
    }
    if (fullSize.size() != 1)
        return QStringLiteral("%1 full-size windows on screen instead of one: %2")
            .arg(fullSize.size())
            .arg(list(fullSize));
    return {};
}

QString ProgramWatch::exerciseFrames() const
{
    for (const ExerciseWindow &exercise : exerciseWindows) {
        if (!shell->exists(exercise.number))
            continue;
        QWidget *window = shell->window(exercise.number);
        const QString name = window->objectName();
        if (auto *counter = window->findChild<QLabel *>(QString::fromUtf8(exercise.counter))) {
            const QString text = counter->text();
            // An empty counter is accepted; any other text must be a whole number of errors no
            // greater than items.
            if (!text.isEmpty() && !isWholeNumberUpTo(text, exercise.items))
                return QStringLiteral(
                           "the error counter %1.%2 shows \"%3\", not a number of errors from 0 to %4")
                    .arg(name, counter->objectName(), text)
                    .arg(exercise.items);
        }
        if (QAbstractButton *check = button(window, checkButton)) {
            // Every exercise window that exists was adopted by check just before, so its entry is
            // present here.
            const bool expected = checkEnabled.value(exercise.number);
            if (check->isEnabled() != expected)
                return QStringLiteral("\"Проверить\" of %1 is %2 but should be %3")
                    .arg(name, check->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                         expected ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        }
    }
    return {};
}

QString ProgramWatch::missingControls() const
{
    for (int n = 1; n <= Shell::windowCount; ++n) {
        if (!shell->exists(n))
            continue;
        QWidget *window = shell->window(n);
        // Each window's object name must be Form followed by its number.
        if (window->objectName() != QStringLiteral("Form%1").arg(n))
            return QStringLiteral("window %1 is named \"%2\"").arg(n).arg(window->objectName());
        const QSet<QString> now = namesOfControls(window);
        for (const QString &name : controlNames.value(n)) {
            if (!now.contains(name))
                return QStringLiteral("the control %1 of Form%2 is gone").arg(name).arg(n);
        }
    }
    return {};
}

} // namespace parta::test
