/*
 * Lays a paragraph out once, in the constructor: word-wrapped to a width, with an indented first
 * line and either a fixed or each line's own spacing. The methods then answer questions about that
 * layout in the paragraph's own coordinates, with the first line's top at 0: the text and baseline
 * of a line, the rectangle of a stretch of text, the ink boxes of the glyphs, and the overall
 * size. draw paints the layout at the painter's origin. cursorX measures blanks that end a line
 * past the line's end, so a rectangle over them keeps its width instead of collapsing at the wrap
 * edge.
 */
#include "paragraphlayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace parta {

namespace {

// Where the cursor before `position` stands on the line. Blanks that end a line
// hang past its width, where the text layout would pin them to the edge: they
// are measured from the end of the line's last word.
qreal cursorX(const QTextLayout &layout, const QTextLine &line, int position)
{
    const QString &text = layout.text();
    int blanksStart = line.textStart() + line.textLength();
    // The loop walks back over the spaces that end the line; blanksStart lands on the first of
    // them, or on the line's end when there are none.
    while (blanksStart > line.textStart() && text[blanksStart - 1] == QLatin1Char(' '))
        --blanksStart;
    if (position <= blanksStart)
        return line.cursorToX(position);
    // On a line "ab  ", the cursor after both blanks stands at the end of "ab" plus the advance of
    // two spaces, even past the wrap width.
    return line.cursorToX(blanksStart) +
           QFontMetricsF(layout.font()).horizontalAdvance(text.mid(blanksStart, position - blanksStart));
}

} // namespace

ParagraphLayout::ParagraphLayout(const QString &text, const ParagraphFormat &format)
    : layout(std::make_unique<QTextLayout>(text, format.font))
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal top = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // Only the first line is indented. It starts at the indent and is narrower by as much, so
        // it wraps at the same right edge as the others: wrap width 200 with indent 20 gives a
        // 180-wide first line at x 20.
        const qreal indent = line.lineNumber() == 0 ? format.firstLineIndent : 0;
        line.setLineWidth(format.wrapWidth - indent);
        line.setPosition(QPointF(indent, top));
        // A positive lineSpacing sets a fixed step from line to line; zero or less steps by each
        // line's own height.
        top += format.lineSpacing > 0 ? format.lineSpacing : line.height();
    }
    layout->endLayout();
}

ParagraphLayout::~ParagraphLayout() = default;

QString ParagraphLayout::text() const
{
    return layout->text();
}

int ParagraphLayout::lineCount() const
{
    return layout->lineCount();
}

QString ParagraphLayout::lineText(int line) const
{
    const QTextLine textLine = layout->lineAt(line);
    // A line number outside the layout gives an empty string here, and 0 from baseline.
    return textLine.isValid() ? layout->text().mid(textLine.textStart(), textLine.textLength()) : QString();
}

qreal ParagraphLayout::baseline(int line) const
{
    const QTextLine textLine = layout->lineAt(line);
    return textLine.isValid() ? textLine.y() + textLine.ascent() : 0;
}

QRectF ParagraphLayout::textRect(int position, int length) const
{
    // A position outside the text, or a negative length, gives an empty rectangle.
    if (position < 0 || length < 0 || position >= layout->text().size())
        return {};
    const QTextLine line = layout->lineForTextPosition(position);
    if (!line.isValid())
        return {};
    // The rectangle stops at the end of the position's line: length 10 from position 5 on a line
    // ending at 8 covers only 5 to 8.
    const int end = std::min(position + length, line.textStart() + line.textLength());
    const qreal left = cursorX(*layout, line, position);
    const qreal right = cursorX(*layout, line, end);
    return QRectF(left, line.y(), right - left, line.height());
}

std::vector<QRectF> ParagraphLayout::inkRects() const
{
    std::vector<QRectF> rects;
    for (const QGlyphRun &run : layout->glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> origins = run.positions();
        // A blank has no ink, though Windows gives its glyph a box as wide as its advance.
        const QList<quint32> blank = font.glyphIndexesForString(QStringLiteral(" "));
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF ink = font.boundingRect(glyphs[i]);
            if (!ink.isEmpty() && !blank.contains(glyphs[i]))
                rects.push_back(ink.translated(origins[i]));
        }
    }
    return rects;
}

QSizeF ParagraphLayout::size() const
{
    qreal width = 0;
    qreal height = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // The line's x includes the first line's indent, so the width counts it.
        width = std::max(width, line.x() + line.naturalTextWidth());
        height = std::max(height, line.y() + line.height());
    }
    return {width, height};
}

void ParagraphLayout::draw(QPainter &painter) const
{
    layout->draw(&painter, QPointF(0, 0));
}

} // namespace parta
