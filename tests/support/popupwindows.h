#pragma once

#include <algorithm>
#include <array>

namespace parta::test {

// The pop-up windows, written out: the About window Form2, the rule windows,
// the praise window Form20 and the help windows Form27 to Form41. The other 17
// of the 41 windows are full-size: the main window, the grade menus and the
// exercise windows.
inline constexpr std::array<int, 24> popUpWindows = {2,  6,  12, 15, 17, 19, 20, 22, 24, 27, 28, 29,
                                                     30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};

constexpr bool isPopUp(int number)
{
    return std::find(popUpWindows.begin(), popUpWindows.end(), number) != popUpWindows.end();
}

} // namespace parta::test
