#pragma once

namespace parta {

// Lets a screen reader see the program's top-level windows as windows (a
// frame, named by the title), where Qt would show a plain widget as a filler.
// Safe to call any number of times.
void registerWindowAccessibility();

} // namespace parta
