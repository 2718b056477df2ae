/*
 * Checks a window's table against what the exercise frame relies on, and maps a window number back
 * to the variant it shows. tableFault runs its checks in a fixed order and returns the message of
 * the first that fails, so a table with several faults names only one; a sound table gets null.
 * variantOfWindow stops the program rather than return a variant for a window outside the list.
 */
#include "exercisewindowdata.h"

#include "core/windowregistry.h"

#include <QtGlobal>

#include <algorithm>

namespace parta {

const char *tableFault(const ExerciseWindowData &table)
{
    const FrameLayout &layout = table.layout;
    const FrameRules &rules = table.rules;
    if (layout.check && !layout.errorCounter)
        return "a window with \"Проверить\" shows its errors in an error counter row";
    if (rules.kind != ExerciseKind::SingleTask && !layout.variantField)
        return "only a single-task window goes without a variant field row";
    if (rules.kind == ExerciseKind::InWindow && !layout.loadedVariant)
        return "an in-window exercise keeps its variant in a loaded-variant row";
    if (rules.variants < 1)
        return "a window without a variant";
    if (rules.kind == ExerciseKind::VariantChooser || rules.kind == ExerciseKind::WindowSwitching) {
        // variantWindows has three slots, so more than three variants fails here, and the loop
        // below never indexes past the array.
        if (rules.variants > static_cast<int>(rules.variantWindows.size()))
            return "more variants than variant windows";
        for (int k = 0; k < rules.variants; ++k) {
            if (!isWindowNumber(rules.variantWindows[static_cast<std::size_t>(k)]))
                return "a variant without its window";
        }
    }
    if (rules.kind == ExerciseKind::WindowSwitching &&
        (rules.ownVariant < 1 || rules.ownVariant > rules.variants))
        return "a variant window without its own variant";
    if (!isWindowNumber(rules.helpWindow))
        return "no help window";
    if (rules.nextWindow != 0 && !isWindowNumber(rules.nextWindow))
        return "the next window is not a window";
    // The row and the window number must agree both ways: a "Правило" row whose ruleWindow is no
    // window fails, and so does a rule window without its row.
    if (layout.rule.has_value() != isWindowNumber(rules.ruleWindow))
        return "a \"Правило\" row goes with a rule window, and only with one";
    return nullptr;
}

int variantOfWindow(const std::array<int, 3> &variantWindows, int number)
{
    const auto found = std::find(variantWindows.begin(), variantWindows.end(), number);
    // Unused slots of variantWindows default to 0, so 0 is refused even when it is found there.
    if (number == 0 || found == variantWindows.end())
        qFatal("Form%d is not one of the variant windows of its topic", number);
    // Variants count from 1: with windows {12, 13, 0}, number 13 is found at index 1 and gives
    // variant 2.
    return static_cast<int>(found - variantWindows.begin()) + 1;
}

} // namespace parta
