#include "latescreenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace parta {

namespace {

void retell()
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return; // nothing on screen yet: its activation will be heard
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activated(window, active);
    QAccessible::updateAccessibility(&activated);
    if (QWidget *focus = QApplication::focusWidget()) {
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}

class Retelling : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override
    {
        // Qt tells of the change before its bridge to the bus is set up: the
        // retelling waits for the event loop.
        if (active && qApp)
            QMetaObject::invokeMethod(qApp, &retell, Qt::QueuedConnection);
    }
};

} // namespace

void retellWhenScreenReaderJoins()
{
    static Retelling retelling;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installActivationObserver(&retelling);
}

} // namespace parta
