/*
 * Builds a row of yellow answer boxes for a gapped-words exercise, fills each box with the gapped
 * spelling of a variant's word and checks the pupil's completions against the full words.
 * addWordBoxes fills the box list once, and every later call reaches a box through the word's box
 * number, so addWordBoxes must run before load, check or leave.
 */
#include "gappedwords.h"

#include "controls/build.h"
#include "controls/textbox.h"
#include "core/checks.h"
#include "frame/items.h"

#include <string>

namespace parta {

namespace {

// The colour of the words while they are answered.
const QColor wordColour = palette::color(palette::Navy);

} // namespace

GappedWordsTopic::GappedWordsTopic(VariantWords variantWords_) : variantWords(variantWords_) {}

void GappedWordsTopic::addWordBoxes(QWidget *window, std::span<const TwipsRect> places)
{
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string name = "Text1(" + std::to_string(i) + ")";
        TextBox *box = addTextBox(window, {.name = name.c_str(),
                                           .rect = places[i],
                                           .font = {Face::TimesNewRoman, 20.25},
                                           .background = {255, 255, 0},
                                           .systemTextColour = true});
        box->setCaretToGap(true);
        boxes.push_back(box);
    }
    // A screen reader counts the words in the order the pupil reads them.
    int number = 0;
    // Spoken names follow the word order of variant 1, whatever variant is loaded later; at()
    // throws if a word names a box beyond the places given.
    for (const content::GappedWord &word : variantWords(1))
        boxes.at(static_cast<std::size_t>(word.box))
            ->setAccessibleName(QStringLiteral("Слово %1").arg(++number));
}

void GappedWordsTopic::startNewTask()
{
    paintAll(boxes, wordColour, ItemColour::Text);
}

void GappedWordsTopic::load(int variant)
{
    for (const content::GappedWord &word : variantWords(variant))
        setText(boxes.at(static_cast<std::size_t>(word.box)), QString::fromUtf8(word.gapped));
}

ItemMarks GappedWordsTopic::check(int variant)
{
    // texts is indexed by box number like boxes, so marks, answers and words stay aligned with
    // each other in the variant's word order.
    const QStringList texts = deleteSpacesIn(boxes);
    ItemMarks marks;
    QStringList answers;
    QStringList words;
    for (const content::GappedWord &word : variantWords(variant)) {
        marks.items.push_back(boxes.at(static_cast<std::size_t>(word.box)));
        answers.append(texts.at(word.box));
        words.append(QString::fromUtf8(word.word));
    }
    marks.result = checkGappedWords(answers, words);
    return marks;
}

void GappedWordsTopic::leave()
{
    paintAll(boxes, wordColour, ItemColour::Text);
    clearTexts(boxes);
}

} // namespace parta
