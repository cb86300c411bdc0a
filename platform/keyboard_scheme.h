#pragma once

// Which keys the main window's commands and the grid's Tab and Enter follow:
// the program's own set, or the desktop's conventions (Ctrl+S saves, Tab
// moves right). A display setting kept between runs.
enum class KeyboardScheme { Classic = 0, DesktopStandard = 1 };
