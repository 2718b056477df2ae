/*
 * Holds the steps run once for the whole process: naming the application, then registering the
 * compiled resources, font substitutes, accessibility factories and widget roles, and setting the
 * Fusion style.
 */
#include "processsetup.h"

#include "controls/fonts.h"
#include "controls/labelaccessible.h"
#include "controls/latescreenreader.h"
#include "controls/textboxaccessible.h"
#include "controls/widgetroles.h"
#include "core/applicationinfo.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleFactory>

// The resources are compiled into static libraries, whose resources are
// registered by hand, outside any namespace.
static void registerResources()
{
    // Each name must match the base name of a resource collection compiled into one of the
    // libraries.
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(pixels);
    Q_INIT_RESOURCE(information);
}

namespace parta {

void nameApplication()
{
    QCoreApplication::setApplicationName(applicationinfo::name());
    QCoreApplication::setApplicationVersion(applicationinfo::version());
    QGuiApplication::setDesktopFileName(applicationinfo::id());
}

void setUpProcess()
{
    // The resources are registered first, before the steps that follow.
    registerResources();
    registerFontSubstitutions();
    registerLabelAccessibility();
    registerTextBoxAccessibility();
    retellWhenScreenReaderJoins();
    registerWidgetRoles();
    // The style changes only under a QApplication, and only when the current style is not already
    // Fusion, so a second call leaves the style alone.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) &&
        QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace parta
