#pragma once

namespace parta {

// What the program sets once for the whole process. The program calls both;
// every test that builds windows calls setUpProcess() before its first one.

// Tells Qt the program's name, version and desktop entry; called before the
// application object exists. The display name is left unset on purpose: Qt
// would append it to every window's caption.
void nameApplication();

// Called once the application object exists, before the first window is
// built: registers the pictures, icons and texts compiled into the program,
// the substitutes of the faces the windows name, what a screen reader is told
// of the labels and windows, and the one look of every platform (the Fusion
// style: buttons paint their own faces). Calling it again changes nothing.
void setUpProcess();

} // namespace parta
