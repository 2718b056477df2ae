#pragma once

#include <memory>

class QWidget;

namespace parta {

class Navigation;

// Form1, the main window: the two grades, "О программе" and "Выход".
std::unique_ptr<QWidget> createMainWindow(Navigation &navigation);

} // namespace parta
