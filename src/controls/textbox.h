#pragma once

#include <QLineEdit>

namespace parta {

// A one-line text box. It takes text of any length, as the variant field and
// the answer boxes must. Its border, where it has one, is the classic sunken
// edge of two pixels, drawn by the box itself: the same edge on every box
// colour, and quick to draw when a check repaints every box of a window.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent);

    void setBorder(bool border);
    bool hasBorder() const { return border; }

    // A box that holds a word with a gap: when Tab or a shortcut brings the
    // focus into it, the word is not selected (the first letter typed would
    // replace it) and the caret stands at the gap, its first blank.
    void setCaretToGap(bool toGap) { caretToGap = toGap; }

    // Where the caret is drawn, in the box's own coordinates.
    QRect caretRect() const { return cursorRect(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void coverWhenOpaque();

    bool border = true;
    bool caretToGap = false;
};

} // namespace parta
