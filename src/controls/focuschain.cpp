#include "focuschain.h"

#include "label.h"

#include <QWidget>

namespace parta {

QWidget *appendClickableLabels(QWidget *window, QWidget *last)
{
    QList<Label *> labels;
    // Items without a caption yet too: they take the focus once they have one.
    for (Label *label : window->findChildren<Label *>()) {
        if (label->role() != LabelRole::Text)
            labels.append(label);
    }
    if (labels.isEmpty())
        return last;
    if (!last) {
        // The last control that Tab reaches before coming back round to the first.
        for (QWidget *next = window->nextInFocusChain(); next && next != window;
             next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && !qobject_cast<Label *>(next))
                last = next;
        }
    }
    if (!last)
        return nullptr;
    for (Label *label : labels) {
        placeInFocusChainAfter(last, label);
        last = label;
    }
    return last;
}

void placeInFocusChainAfter(QWidget *last, QWidget *control)
{
    // Qt leaves a control that takes no focus out of the order it sets, on
    // either side: both take it while the order is set.
    const Qt::FocusPolicy lastPolicy = last->focusPolicy();
    const Qt::FocusPolicy controlPolicy = control->focusPolicy();
    last->setFocusPolicy(Qt::TabFocus);
    control->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(last, control);
    last->setFocusPolicy(lastPolicy);
    control->setFocusPolicy(controlPolicy);
}

} // namespace parta
