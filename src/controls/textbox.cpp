#include "textbox.h"

#include "edges.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

#include <limits>

namespace parta {

namespace {

// The sunken edge: grey and dark grey above and left, white and light grey
// below and right.
const EdgeShades sunken = {QColor(160, 160, 160), QColor(255, 255, 255), QColor(105, 105, 105),
                           QColor(227, 227, 227)};

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    // The style draws no frame: the box draws its own edge.
    QLineEdit::setFrame(false);
    setBorder(true);
    coverWhenOpaque();
    // A new word, set while the pupil is elsewhere, has its caret at its gap
    // (setting a text leaves the box unmodified; the pupil's typing does not).
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus() && !isModified())
            putCaretAtGap();
    });
}

void TextBox::coverWhenOpaque()
{
    // Without the style's frame the box fills all of its place with its
    // background colour; when that colour is opaque, nothing under the box
    // needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, palette().color(QPalette::Base).alpha() == 255);
}

void TextBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        coverWhenOpaque();
    QLineEdit::changeEvent(event);
}

void TextBox::setBorder(bool bordered)
{
    border = bordered;
    // The text stands where it stood inside the style's own frame.
    const int inset = bordered ? 1 : 0;
    setTextMargins(inset, inset, inset, inset);
    update();
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!border)
        return;
    QPainter painter(this);
    drawEdge(painter, rect(), sunken);
}

void TextBox::setCaretToGap(bool toGap)
{
    caretToGap = toGap;
    putCaretAtGap();
}

void TextBox::putCaretAtGap()
{
    if (!caretToGap)
        return;
    const qsizetype gap = text().indexOf(u' ');
    setCursorPosition(static_cast<int>(gap < 0 ? text().size() : gap));
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    const bool byKey =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (!caretToGap || !byKey) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Given as a focus of another kind, the focus selects nothing.
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    putCaretAtGap();
}

} // namespace parta
