#include "windowaccessible.h"

#include "window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace parta {

namespace {

// Qt asks the factories with the class names of an object from the most derived
// up, so every kind of window answers to its base class Window.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Window::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void registerWindowAccessibility()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QAccessible::installFactory(windowInterface);
}

} // namespace parta
