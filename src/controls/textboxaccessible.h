#pragma once

namespace parta {

// Lets a screen reader read the program's text boxes whole. Qt's own
// interface for a line edit gives every offset an empty run of text
// attributes, from which a screen reader that splits a text by its runs drops
// the last letter of a word when the caret stands at its end; the boxes' text
// is one run here. Safe to call any number of times.
void registerTextBoxAccessibility();

} // namespace parta
