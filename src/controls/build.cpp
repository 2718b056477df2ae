/*
 * Turns rows of a control table into child widgets of a window, and holds the small helpers those
 * builders share. Each builder creates its control as a child of the window, names and places it
 * from twips through place, gives it a font through makeFont and colours it through setBackground
 * and setForeground. Those setters pick the palette role from the control's Qt class, so the same
 * call colours a line edit's base, a button's face or a label's window. tightenToFit and growToFit
 * can then adjust a word-wrapped label whose text overflows, and resourceText loads the
 * compiled-in documents that addDocument shows.
 */
#include "build.h"

#include "button.h"
#include "documentview.h"
#include "label.h"
#include "line.h"
#include "textbox.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

namespace parta {

namespace {

// The return after the switch covers a value outside the three enumerators and falls back to the
// left.
Qt::Alignment horizontal(Align alignment)
{
    switch (alignment) {
    case Align::Left:
        return Qt::AlignLeft;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// A null pointer, which optional fields such as toolTip and picture allow, gives an empty string.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8 ? utf8 : "");
}

void place(QWidget *control, const char *name, const TwipsRect &rect)
{
    control->setObjectName(text(name));
    control->setGeometry(rect.toPixels());
}

} // namespace

void tightenToFit(Label *label)
{
    const auto needs = [label] {
        return QFontMetrics(label->font())
            .boundingRect(label->contentsRect(), Qt::TextWordWrap | label->alignment(), label->text())
            .height();
    };
    // At most ten tries, from 99 % down to 90 %, and needs() measures again after each one because
    // the font has changed. Each try starts from the label's current font but sets an absolute
    // percentage, so the narrowing does not compound. Example: text needing 40 pixels in a
    // 36-pixel contents area tries 99 %, 98 % and so on, stopping at the first fit or after 90 %.
    for (int percent = 99; percent >= 90 && needs() > label->contentsRect().height(); --percent) {
        QFont narrower = label->font();
        narrower.setLetterSpacing(QFont::PercentageSpacing, percent);
        label->setFont(narrower);
    }
}

void growToFit(Label *label)
{
    const QRect contents = label->contentsRect();
    const int needed = QFontMetrics(label->font())
                           .boundingRect(contents, Qt::TextWordWrap | label->alignment(), label->text())
                           .height();
    // Only the height changes, by the shortfall. Example: contents 30 pixels high and text needing
    // 34 make the label 4 pixels taller, and the frame keeps its width.
    if (needed > contents.height())
        label->resize(label->width(), label->height() + needed - contents.height());
}

QString resourceText(const QString &resource)
{
    QFile file(resource);
    // qFatal ends the program, so callers never get an empty text back for a missing resource.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The text %s is not compiled into the program", qUtf8Printable(resource));
    return QString::fromUtf8(file.readAll());
}

QPalette::ColorRole backgroundRole(const QWidget *control)
{
    // Line edits are tested first, then push buttons; labels, document views and any other control
    // use the window role.
    return qobject_cast<const QLineEdit *>(control)     ? QPalette::Base
           : qobject_cast<const QPushButton *>(control) ? QPalette::Button
                                                        : QPalette::Window;
}

QPalette::ColorRole foregroundRole(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control)     ? QPalette::Text
           : qobject_cast<const QPushButton *>(control) ? QPalette::ButtonText
                                                        : QPalette::WindowText;
}

void setBackground(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    // QPalette::All sets the colour for the active, inactive and disabled groups alike, so a
    // disabled control keeps its background.
    palette.setColor(QPalette::All, backgroundRole(control), color);
    control->setPalette(palette);
}

void setForeground(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    const QPalette::ColorRole role = foregroundRole(control);
    // The disabled look keeps the palette's grey, so that a disabled button shows it.
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    control->setPalette(palette);
}

Label *addLabel(QWidget *window, const LabelRow &row)
{
    auto *label = new Label(text(row.caption), window);
    place(label, row.name, row.rect);
    label->setFont(makeFont(row.font));
    label->setAlignment(horizontal(row.alignment) | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(0);
    label->setIndent(0);
    label->setTextFormat(Qt::PlainText);
    // A sunken one-pixel panel; the frame takes its room from the contents rectangle that the fit
    // helpers measure.
    if (row.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    const QPalette system = QApplication::palette();
    // Without a background the label paints none, and what lies beneath it shows through.
    label->setAutoFillBackground(row.background.has_value() || row.toolTipColours);
    // Tooltip colours override both the row's background and its text colour.
    if (row.toolTipColours) {
        setBackground(label, system.color(QPalette::ToolTipBase));
        setForeground(label, system.color(QPalette::ToolTipText));
    } else {
        if (row.background)
            setBackground(label, row.background->toColor());
        // systemTextColour replaces only the text colour; a background from the row is still
        // painted.
        setForeground(label, row.systemTextColour ? system.color(QPalette::WindowText) : row.text.toColor());
    }
    if (row.helpCursor) {
        // "Справка": it opens the window's help window, from the keyboard too,
        // and F1 anywhere in the window does what a click on it does.
        label->setCursor(Qt::WhatsThisCursor);
        label->makeClickable(LabelRole::Button);
        // The shortcut belongs to the window, so F1 works wherever the focus is in it and emits
        // the label's clicked signal.
        auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), window);
        QObject::connect(helpKey, &QShortcut::activated, label, &Label::clicked);
    }
    return label;
}

Button *addButton(QWidget *window, const ButtonRow &row)
{
    auto *button = new Button(text(row.caption), window);
    // A screen reader names the button by its caption without the blanks some
    // captions have around them.
    if (button->text() != button->text().trimmed())
        button->setAccessibleName(button->text().trimmed());
    place(button, row.name, row.rect);
    button->setFont(makeFont(row.font));
    // With autoDefault off, focusing the button does not make it the default button, and
    // Button::focusInEvent takes its own repaint path instead of QPushButton's.
    button->setAutoDefault(false);
    setBackground(button, row.face.toColor());
    // The caption is always black when enabled; a disabled button draws its own engraved grey in
    // Button::paintEvent.
    setForeground(button, Qt::black);
    if (row.helpCursor)
        button->setCursor(Qt::WhatsThisCursor);
    return button;
}

TextBox *addTextBox(QWidget *window, const TextBoxRow &row)
{
    auto *box = new TextBox(window);
    place(box, row.name, row.rect);
    box->setText(text(row.text));
    box->setFont(makeFont(row.font));
    box->setAlignment(horizontal(row.alignment) | Qt::AlignVCenter);
    box->setBorder(row.border);
    // The palette Qt gives for this widget's class, so the box's base and text colours match other
    // line edits.
    const QPalette system = QApplication::palette(box);
    setBackground(box, row.systemBackground ? system.color(QPalette::Base) : row.background.toColor());
    setForeground(box, row.systemTextColour ? system.color(QPalette::Text) : row.textColor.toColor());
    if (row.toolTip)
        box->setToolTip(text(row.toolTip));
    // A row with 0 or less leaves the line edit's own limit as it is.
    if (row.maxLength > 0)
        box->setMaxLength(row.maxLength);
    return box;
}

DocumentView *addDocument(QWidget *window, const DocumentRow &row)
{
    auto *view = new DocumentView(window);
    place(view, row.name, row.rect);
    setBackground(view, row.background.toColor());
    // A picture and a document may both be set; the view draws the picture first and the document
    // over it.
    if (row.picture)
        view->setPicture(text(row.picture));
    if (row.document)
        view->setDocument(resourceText(text(row.document)), row.shadow);
    return view;
}

Line *addLine(QWidget *window, const LineRow &row)
{
    // Each end point is converted from twips on its own; the width is already in pixels and is
    // passed as it is.
    const QLine pixels(toPixels(row.x1), toPixels(row.y1), toPixels(row.x2), toPixels(row.y2));
    auto *line = new Line(window, pixels, row.color.toColor(), row.width);
    line->setObjectName(text(row.name));
    return line;
}

} // namespace parta
