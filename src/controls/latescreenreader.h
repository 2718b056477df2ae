#pragma once

namespace parta {

// A screen reader hears of the active window and the focus from events, which
// Qt sends only once it has joined the accessibility bus. It joins a moment
// after the program starts, and the main window may have become active before
// then: when it joins, the window on screen is told active again and its focus
// focused again, so that the start is never silent. Safe to call any number of
// times.
void retellWhenScreenReaderJoins();

} // namespace parta
