#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace parta {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget *source, const QString &message)
{
    QAccessibleAnnouncementEvent announcement(source, message);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// Before Qt 6.8 a message is a notification, which a screen reader speaks when
// it is shown: a widget of the window that is never on screen, named by the
// message and said to be shown each time.
const QString noticeName = QStringLiteral("parta-notice");

QAccessibleInterface *noticeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object->objectName() == noticeName)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void announce(QWidget *source, const QString &message)
{
    QAccessible::installFactory(noticeInterface);
    QWidget *window = source->window();
    auto *notice = window->findChild<QWidget *>(noticeName, Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(noticeName);
        notice->hide();
    }
    notice->setAccessibleName(message);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif

} // namespace parta
