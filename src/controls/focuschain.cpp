#include "focuschain.h"

#include "label.h"

#include <QWidget>

namespace parta {

void appendClickableLabels(QWidget *window, QWidget *last)
{
    QList<Label *> labels;
    // Items without a caption yet too: they take the focus once they have one.
    for (Label *label : window->findChildren<Label *>()) {
        if (label->role() != LabelRole::Text)
            labels.append(label);
    }
    if (labels.isEmpty())
        return;
    if (!last) {
        // The last control that Tab reaches before coming back round to the first.
        for (QWidget *next = window->nextInFocusChain(); next && next != window;
             next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && !qobject_cast<Label *>(next))
                last = next;
        }
    }
    if (!last)
        return;
    // Qt leaves a control that takes no focus out of the order it sets, so the
    // items without a caption take it while they are put in place.
    QList<Qt::FocusPolicy> policies;
    for (Label *label : labels) {
        policies.append(label->focusPolicy());
        label->setFocusPolicy(Qt::TabFocus);
    }
    for (Label *label : labels) {
        QWidget::setTabOrder(last, label);
        last = label;
    }
    for (qsizetype i = 0; i < labels.size(); ++i)
        labels[i]->setFocusPolicy(policies[i]);
}

} // namespace parta
