#pragma once

#include <memory>

class QWidget;

namespace parta {

class Navigation;

// Builds the window Form<number> (1 to 41) in its initial state, with the
// builder the window registry names for it.
std::unique_ptr<QWidget> createWindow(int number, Navigation &navigation);

} // namespace parta
