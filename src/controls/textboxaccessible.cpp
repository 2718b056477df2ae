/*
 * Gives screen readers an accessible interface for each TextBox, made by a factory that Qt asks
 * when it needs one, in place of Qt's own line-edit interface. The interface reads and writes the
 * box directly: its value, selection, caret and character places come from the box's own line-edit
 * calls, and every edit goes through setText with the whole new string. Text boundary queries are
 * left to Qt's base text interface once the caret marker -2 is turned into a position. The
 * attributes call reports one empty run over the whole text. registerTextBoxAccessibility installs
 * the factory.
 */
#include "textboxaccessible.h"

#include "textbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace parta {

namespace {

// A text box as Qt presents a line edit (the boxes show their text as it is,
// never masked), but with the whole text as one run of attributes.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
        // Objects connected to these signals are reported as controlled by the box; the signatures
        // must be written as Qt's meta-object system writes the line edit's signals.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        // The Value text is the box's text as it stands; other kinds, such as the name, come from
        // the widget interface.
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Editable and selectable at every query, with read-only read from the box each time.
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each static_cast gives the address of that interface's own base within this object,
        // which the caller casts back; returning this unconverted would point at the widget base
        // instead.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Only selection 0 exists, as a line edit has at most one; any other index, or no
        // selection, leaves the zeroed offsets.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        // mid clips the range to the text: on "word", text(2, 10) gives "rd".
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        // Qt's base text interface finds the boundaries; only the caret marker is turned into a
        // position first.
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset,
                                                         endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString text = box()->text();
        // An offset at the end of the text, where the caret may stand, has no character and gets
        // an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        // Measured from the caret, which stands where the box has laid out its
        // text, aligned and scrolled.
        const QFontMetrics metrics(box()->font());
        const int caret = box()->cursorPosition();
        const QRect caretRect = box()->caretRect();
        // The caret's x is shifted by the difference between the advances of the text before
        // offset and before the caret; with the caret at 3, its centre at x 40 and offset 5, x is
        // 40 plus the width of characters 3 and 4.
        const int x = caretRect.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                      metrics.horizontalAdvance(text.left(caret));
        // One character wide and as tall as the caret, then moved into screen coordinates, in
        // which the text interface reports rectangles.
        const QRect rect(x, caretRect.top(), metrics.horizontalAdvance(text.at(offset)), caretRect.height());
        return rect.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates and is mapped into the box before the box is asked
        // for a position.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The box scrolls to keep its caret in view; the end is visited first, so that the last
        // move, to the start, leaves the start of the stretch in view.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }

    // One run without attributes over the whole text, whatever the offset.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        // An empty string is a run without attributes; on "word" every offset, 4 included, gets
        // the run from 0 to 4.
        return {};
    }

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override
    {
        // The whole text is rebuilt and set anew, so the box handles it as any set text; start 1
        // and end 3 on "word" leave "wd".
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // widget() is the box passed to the constructor, so the cast is to its real type.
    TextBox *box() const { return static_cast<TextBox *>(widget()); }
    // An offset of -2 stands for the caret's.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

QAccessibleInterface *textBoxInterface(const QString &className, QObject *object)
{
    // Only the class name TextBox is matched, and only after the widget check; any other object
    // gets nullptr, so other factories and Qt's own interfaces answer for it.
    if (className == QLatin1String(TextBox::staticMetaObject.className()) && object->isWidgetType())
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    return nullptr;
}

} // namespace

void registerTextBoxAccessibility()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(textBoxInterface);
}

} // namespace parta
