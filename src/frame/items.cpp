/*
 * Marks exercise items, labels and line edits, with the verdicts of a check, and reads, rewrites,
 * names and describes them. paintVerdicts colours each marked item and puts the verdict before its
 * accessible description, keeping the item's own description in a dynamic property; forgetVerdicts
 * puts that description back and drops the property, so each check starts from the item's own
 * words. The text helpers choose by widget type, and the others are loops over a list of items,
 * mostly paired by index with a second list.
 */
#include "items.h"

#include "controls/build.h"
#include "controls/label.h"
#include "controls/palette.h"
#include "core/checks.h"

#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace parta {

namespace {

// The colour a verdict marks its item with; none for an unmarked item.
std::optional<QColor> markColor(Verdict verdict)
{
    // Unmarked gives no colour, so paintVerdicts leaves that item's colour and description as they
    // were.
    switch (verdict) {
    case Verdict::Right:
        return palette::color(palette::Lime);
    case Verdict::Wrong:
        return palette::color(palette::Red);
    case Verdict::Unmarked:
        break;
    }
    return std::nullopt;
}

void paint(QWidget *item, const QColor &color, ItemColour part)
{
    if (part == ItemColour::Background)
        setBackground(item, color);
    else
        setForeground(item, color);
}

// Where an item keeps its own description while it tells its verdict.
constexpr char ownDescription[] = "parta-own-description";

// The verdict comes first, then what described the item before (its sentence,
// definition or question), which a sighted pupil still sees beside it.
void describeVerdict(QWidget *item, Verdict verdict)
{
    // Saved only while no property is set: a second check before forgetVerdicts keeps the first
    // saved description, not one that already starts with a verdict.
    if (!item->property(ownDescription).isValid())
        item->setProperty(ownDescription, item->accessibleDescription());
    const QString own = item->property(ownDescription).toString();
    const QString said = verdict == Verdict::Right ? QStringLiteral("верно") : QStringLiteral("ошибка");
    // Own "Кот спит" with Wrong gives "ошибка — Кот спит"; an empty own description gives just
    // "ошибка".
    item->setAccessibleDescription(own.isEmpty() ? said : said + QStringLiteral(" — ") + own);
}

} // namespace

void paintVerdicts(const std::vector<QWidget *> &items, const std::vector<Verdict> &verdicts, ItemColour part)
{
    // Items and verdicts pair by index; the longer list's extra entries are ignored.
    const std::size_t count = std::min(items.size(), verdicts.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::optional<QColor> mark = markColor(verdicts[i])) {
            paint(items[i], *mark, part);
            describeVerdict(items[i], verdicts[i]);
        }
    }
}

void forgetVerdicts(const std::vector<QWidget *> &items)
{
    for (QWidget *item : items) {
        const QVariant own = item->property(ownDescription);
        // An item never marked has no saved description and keeps its current one.
        if (!own.isValid())
            continue;
        item->setAccessibleDescription(own.toString());
        // An empty QVariant removes the dynamic property, so the next check saves the description
        // afresh.
        item->setProperty(ownDescription, QVariant());
    }
}

void paintAll(const std::vector<QWidget *> &items, const QColor &color, ItemColour part)
{
    for (QWidget *item : items)
        paint(item, color, part);
}

QString textOf(const QWidget *item)
{
    if (const auto *label = qobject_cast<const QLabel *>(item))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(item))
        return box->text();
    // Any other widget type reads as an empty text.
    return {};
}

QStringList textsOf(const std::vector<QWidget *> &items)
{
    QStringList texts;
    for (const QWidget *item : items)
        texts.append(textOf(item));
    return texts;
}

void setText(QWidget *item, const QString &text)
{
    // Label is tried first, so it is set through setCaption; a widget of no listed type keeps its
    // text.
    if (auto *label = qobject_cast<Label *>(item))
        label->setCaption(text);
    else if (auto *plain = qobject_cast<QLabel *>(item))
        plain->setText(text);
    else if (auto *box = qobject_cast<QLineEdit *>(item))
        box->setText(text);
}

void clearTexts(const std::vector<QWidget *> &items)
{
    for (QWidget *item : items)
        setText(item, QString());
}

void nameItems(const std::vector<QWidget *> &items, const QString &pattern)
{
    // Numbering starts at 1: the pattern "Слово %1" names the third item "Слово 3".
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setAccessibleName(pattern.arg(i + 1));
}

void describeItems(const std::vector<QWidget *> &items, const std::vector<QWidget *> &besides)
{
    const std::size_t count = std::min(items.size(), besides.size());
    // Pairs by index up to the shorter list; each description is the trimmed text of the widget
    // beside it.
    for (std::size_t i = 0; i < count; ++i)
        items[i]->setAccessibleDescription(textOf(besides[i]).trimmed());
}

QStringList deleteSpacesIn(const std::vector<QWidget *> &items)
{
    QStringList texts;
    for (QWidget *item : items) {
        const QString text = textOf(item);
        const QString spaceless = deleteSpaces(text);
        // Setting a box's text anew lays it out again: spare a long text that had no space.
        if (spaceless.size() != text.size())
            setText(item, spaceless);
        // The spaceless text is returned for every item, whether or not the item was rewritten.
        texts.append(spaceless);
    }
    return texts;
}

} // namespace parta
