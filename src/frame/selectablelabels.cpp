/*
 * Lets a pupil select labels by clicking, with the selection kept only as each label's background
 * colour. Labels come singly, acting as check boxes, or in groups, acting as the radio buttons of
 * one question, where at most one option is selected at a time. A click on a selected label
 * deselects it; otherwise click selects it only when no other option of its group holds the
 * answer. selection reads every label in the order added, selectionByGroup the same per group.
 */
#include "selectablelabels.h"

#include "controls/build.h"
#include "controls/label.h"

#include <algorithm>

namespace parta {

SelectableLabels::SelectableLabels(SelectionColours colours_) : colours(colours_) {}

void SelectableLabels::add(Label *label)
{
    addGroup({label});
}

void SelectableLabels::addGroup(const std::vector<Label *> &options)
{
    groups.push_back(options);
    // A one-label group is a check box; two or more are radio buttons.
    const LabelRole role = options.size() > 1 ? LabelRole::RadioButton : LabelRole::CheckBox;
    for (Label *label : options) {
        all.push_back(label);
        // The label asks for its state each time, so it reports whatever colour was last set, by a
        // click or by deselectAll.
        label->makeClickable(role, [this, label] { return isSelected(label); });
        connect(label, &Label::clicked, this, [this, label] { click(label); });
    }
}

bool SelectableLabels::isSelected(const QWidget *label) const
{
    // Only an exact match with the selected colour counts; any other background reads as
    // unselected.
    return label->palette().color(QPalette::Window) == colours.selected.toColor();
}

std::vector<bool> SelectableLabels::selection() const
{
    std::vector<bool> selected;
    for (const QWidget *label : all)
        selected.push_back(isSelected(label));
    return selected;
}

std::vector<std::vector<bool>> SelectableLabels::selectionByGroup() const
{
    std::vector<std::vector<bool>> selected;
    for (const std::vector<Label *> &group : groups) {
        std::vector<bool> &options = selected.emplace_back();
        for (const Label *label : group)
            options.push_back(isSelected(label));
    }
    return selected;
}

void SelectableLabels::deselectAll()
{
    for (QWidget *label : all)
        setBackground(label, colours.unselected.toColor());
}

std::size_t SelectableLabels::groupOf(const QWidget *label) const
{
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (std::find(groups[g].begin(), groups[g].end(), label) != groups[g].end())
            return g;
    }
    // groups.size() stands for "not found", and click then ignores the label.
    return groups.size();
}

void SelectableLabels::click(Label *label)
{
    // A selected label is deselected by any click, whatever its group holds.
    if (isSelected(label)) {
        setBackground(label, colours.unselected.toColor());
        return;
    }
    const std::size_t g = groupOf(label);
    if (g == groups.size())
        return;
    const auto selected = std::find_if(groups[g].begin(), groups[g].end(), [this, label](const Label *other) {
        return other != label && isSelected(other);
    });
    // With the second of three options selected, a click on the first selects nothing; without the
    // keyboard focus on the first, it changes nothing at all.
    if (selected == groups[g].end())
        setBackground(label, colours.selected.toColor());
    else if (label->hasFocus())
        // The press changes nothing while another option of the question holds
        // the answer: the focus goes to that option, so a pupil at the keyboard
        // (and a screen reader) learns which one to deselect first.
        (*selected)->setFocus(Qt::OtherFocusReason);
}

} // namespace parta
