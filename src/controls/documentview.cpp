/*
 * Shows an SVG picture, an HTML document with an optional grey shadow, or a plain paragraph, in a
 * widget that lets clicks through. Each setter replaces only its own kind of content, sets the
 * accessible name a screen reader uses and asks for a repaint. paintEvent draws the picture, then
 * the shadow, then the document, then the paragraph, so each later one lies above the earlier. The
 * picture's prepared pixels and its SVG renderer are made on first need and kept in mutable
 * members until setPicture drops them. documentSize and textRect lay the document out to the
 * view's current width before measuring, and a paragraph, when set, answers them in place of the
 * document.
 */
#include "documentview.h"

#include "paragraphlayout.h"
#include "rawpixels.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QResource>
#ifdef PARTA_HAVE_SVG
#include <QSvgRenderer>
#endif
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace parta {

namespace {

// Lays a document out to a width. Setting a width lays the whole document out
// again even when it is the width it has, so that is left alone.
void layOutToWidth(QTextDocument &document, qreal width)
{
    if (document.textWidth() != width)
        document.setTextWidth(width);
}

} // namespace

DocumentView::DocumentView(QWidget *parent) : QWidget(parent)
{
    // The filled background is the window-role colour that addDocument sets.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Defined here, where ParagraphLayout is a complete type, as the unique_ptr member needs for its
// deletion.
DocumentView::~DocumentView() = default;

namespace {

// The title an SVG picture of the program carries: its lettering.
QString titleOf(const QString &resource)
{
    // Takes the first title only. Example: "<title> Big   word </title>" gives "Big word". With no
    // "<title>", start is -1, end becomes -1 and the name is empty, as it is with an opening tag
    // that is never closed.
    const QByteArray svg = QResource(resource).uncompressedData();
    const QByteArray open = "<title>";
    const qsizetype start = svg.indexOf(open);
    const qsizetype end = start < 0 ? -1 : svg.indexOf("</title>", start);
    if (end < 0)
        return {};
    return QString::fromUtf8(svg.mid(start + open.size(), end - start - open.size())).simplified();
}

} // namespace

void DocumentView::setPicture(const QString &resource)
{
    // A screen reader names the picture by its lettering.
    setAccessibleName(titleOf(resource));
    // The renderer and cached pixels are dropped so that the next paint reads the new resource; a
    // document or paragraph already set stays.
    sourceName = resource;
#ifdef PARTA_HAVE_SVG
    delete picture;
    picture = nullptr;
#endif
    prepared.reset();
    update();
}

void DocumentView::setDocument(const QString &html, bool shadow)
{
    // The old document and its shadow go first; the new one is a child of the view, so the view
    // frees it too.
    delete document;
    delete shadowDocument;
    shadowDocument = nullptr;
    document = new QTextDocument(this);
    document->setDocumentMargin(4);
    document->setHtml(html);
    // A screen reader reads the text as the view's name.
    setAccessibleName(document->toPlainText().simplified());
    if (shadow) {
        // Cloned after setHtml so the copy has the same text and layout. The merge turns only the
        // colour grey and keeps every other format, so the shadow lines up with the letters one
        // pixel away.
        shadowDocument = document->clone(this);
        QTextCursor everything(shadowDocument);
        everything.select(QTextCursor::Document);
        QTextCharFormat grey;
        grey.setForeground(QColor(160, 160, 160));
        everything.mergeCharFormat(grey);
    }
    update();
}

void DocumentView::setParagraph(const QString &text, const ParagraphFormat &format)
{
    // Replaces an earlier paragraph only; a picture or document set before is still drawn beneath
    // it.
    paragraphLayout = std::make_unique<ParagraphLayout>(text, format);
    setAccessibleName(text.simplified());
    update();
}

QSizeF DocumentView::documentSize() const
{
    if (paragraphLayout)
        return paragraphLayout->size();
    if (!document)
        return {};
    layOutToWidth(*document, width());
    return document->size();
}

QString DocumentView::text() const
{
    if (paragraphLayout)
        return paragraphLayout->text();
    return document ? document->toPlainText() : QString();
}

QRectF DocumentView::textRect(int position, int length) const
{
    if (paragraphLayout)
        return paragraphLayout->textRect(position, length);
    // Negative positions or lengths, and a view with no document, give an empty rectangle.
    if (!document || position < 0 || length < 0)
        return {};
    layOutToWidth(*document, width());
    const QTextBlock block = document->findBlock(position);
    // findBlock can return the last block for a position past the end, so the position is checked
    // against the block's own range.
    if (!block.isValid() || position >= block.position() + block.length())
        return {};
    // Asking for the block's place lays the document out first.
    const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const int start = position - block.position();
    const QTextLine line = layout->lineForTextPosition(start);
    if (!line.isValid())
        return {};
    // The stretch is cut at the end of its first line. Example: a line holding block characters 10
    // to 29, asked for start 25 and length 10, gives end 30.
    const int end = std::min(start + length, line.textStart() + line.textLength());
    // Where the block's lines are measured from, in the view.
    const QPointF origin = blockRect.topLeft() - layout->boundingRect().topLeft();
    const qreal left = line.cursorToX(start);
    const qreal right = line.cursorToX(end);
    return QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height());
}

bool DocumentView::hasContent() const
{
#ifdef PARTA_HAVE_SVG
    // A picture counts as shown when either its prepared pixels load or the SVG parses.
    const bool showsPicture =
        !sourceName.isEmpty() && (!preparedPicture().isNull() || pictureRenderer().isValid());
#else
    const bool showsPicture = !sourceName.isEmpty() && !preparedPicture().isNull();
#endif
    return showsPicture || (document && !document->isEmpty()) ||
           (paragraphLayout && !paragraphLayout->text().isEmpty());
}

const QImage &DocumentView::preparedPicture() const
{
    if (prepared)
        return *prepared;
    prepared.emplace();
    // A name not ending in ".svg" caches an empty image, so the check is not repeated at each
    // paint.
    if (!sourceName.endsWith(QStringLiteral(".svg")))
        return *prepared;
    // The pixels are shown where they lie in the program.
    prepared = rawPixels(sourceName.chopped(4) + QStringLiteral(".argb"), size());
    return *prepared;
}

#ifdef PARTA_HAVE_SVG
QSvgRenderer &DocumentView::pictureRenderer() const
{
    // The renderer is parented to the view and freed with it; const_cast is needed because this is
    // reached from const methods through the mutable cache.
    if (!picture)
        picture = new QSvgRenderer(sourceName, const_cast<DocumentView *>(this));
    return *picture;
}
#endif

void DocumentView::drawPicture(QPainter &painter) const
{
    // Prepared pixels are drawn unscaled only at a device pixel ratio of 1 and exactly the view's
    // size; anything else renders the SVG scaled to the view.
    if (devicePixelRatioF() == 1.0 && !preparedPicture().isNull() && preparedPicture().size() == size()) {
        painter.drawImage(0, 0, preparedPicture());
        return;
    }
#ifdef PARTA_HAVE_SVG
    QSvgRenderer &renderer = pictureRenderer();
    if (renderer.isValid())
        renderer.render(&painter, QRectF(rect()));
#else
    // Without an SVG renderer, the prepared pixels are scaled to the screen.
    if (!preparedPicture().isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), preparedPicture());
    }
#endif
}

void DocumentView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!sourceName.isEmpty())
        drawPicture(painter);
    // The shadow is drawn first, shifted one pixel right and down, so the document's letters lie
    // over it.
    if (shadowDocument) {
        layOutToWidth(*shadowDocument, width());
        painter.save();
        painter.translate(1, 1);
        shadowDocument->drawContents(&painter, QRectF(rect()));
        painter.restore();
    }
    if (document) {
        layOutToWidth(*document, width());
        document->drawContents(&painter, QRectF(rect()));
    }
    if (paragraphLayout) {
        // The paragraph always draws in black, whatever the palette says.
        painter.setPen(Qt::black);
        paragraphLayout->draw(painter);
    }
}

} // namespace parta
