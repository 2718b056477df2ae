/*
 * Draws a straight line as a widget sized to the line's bounding box plus the pen width on every
 * side, so a thick pen stays inside it.
 */
#include "line.h"

#include <QPainter>
#include <QPen>

namespace parta {

Line::Line(QWidget *parent, QLine line, QColor color, int width)
    : QWidget(parent), windowLine(line), lineColor(color), lineWidth(std::max(1, width))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int margin = lineWidth;
    // From (10, 20) to (50, 20) with width 3, the box runs from (7, 17) to (53, 23).
    const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
    setGeometry(box);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(lineColor, lineWidth, Qt::SolidLine, Qt::FlatCap));
    // The line is kept in window pixels, so it is shifted by the widget's position to draw in the
    // widget's own coordinates.
    painter.drawLine(windowLine.translated(-pos()));
}

} // namespace parta
