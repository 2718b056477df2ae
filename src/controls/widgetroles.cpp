#include "widgetroles.h"

#include "documentview.h"
#include "window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace parta {

namespace {

// A window is a dialog while it is read as a message; the role is asked anew
// each time, as Qt may make a window's interface before it is set.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(Window *window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override
    {
        return static_cast<Window *>(widget())->isReadAsMessage() ? QAccessible::Dialog : QAccessible::Window;
    }
};

// Qt asks the factories with the class names of an object from the most derived
// up, so every kind of window answers to its base class Window.
QAccessibleInterface *roleInterface(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Window::staticMetaObject.className()))
        return new WindowAccessible(static_cast<Window *>(widget));
    if (className == QLatin1String(DocumentView::staticMetaObject.className())) {
        const bool picture = static_cast<DocumentView *>(widget)->text().isEmpty();
        return new QAccessibleWidget(widget, picture ? QAccessible::Graphic : QAccessible::StaticText);
    }
    return nullptr;
}

} // namespace

void registerWidgetRoles()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(roleInterface);
}

} // namespace parta
