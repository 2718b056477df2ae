#pragma once

namespace parta {

// Lets a screen reader see the program's own widgets for what they are, where
// Qt would show a plain widget as a filler: a top-level window as a window
// (named by its title), or as a dialog where it is read as a message; a
// document view as text, or as a picture when it shows one. Safe to call any
// number of times.
void registerWidgetRoles();

} // namespace parta
