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
    // replace it) and the caret stands at the gap, its first blank (at the end
    // of a word without one). The caret is put there while the box has no
    // focus, so that it does not move as the focus comes: a screen reader that
    // hears of a caret moving in a box before it hears of the focus takes the
    // box for focused already and says nothing of it.
    void setCaretToGap(bool toGap);

    // Where the caret is drawn, in the box's own coordinates.
    QRect caretRect() const { return cursorRect(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void coverWhenOpaque();
    void putCaretAtGap();

    bool border = true;
    bool caretToGap = false;
};

} // namespace parta
