/*
 * Decides whether a control shows a keyboard focus frame and draws that frame as white under black
 * dashes.
 */
#include "focusframe.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace parta {

bool showsKeyboardFocus(const QWidget *control)
{
    // Qt sets this attribute on the top-level window when focus moves by Tab, Backtab or a
    // shortcut.
    return control->hasFocus() && control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusFrame(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so that the two-pixel pen keeps the right and bottom lines inside the
    // rectangle.
    const QRect frame = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(frame);
    painter.restore();
}

} // namespace parta
