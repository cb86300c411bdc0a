#pragma once

#include <QString>

class MainWindow;

// Gradebooks that the desktop asks the window to open: the file named on the
// command line, and files dropped on the window. Both open as File › Open
// opens the file the user picked (FileCommands::OpenAfterSavePrompt): the
// current cell committed, the save prompt, then the open with its password
// prompt and its error boxes.

// Opens `path` once the window's event loop runs, so that its prompts and
// error boxes stand over the shown window.
void OpenAtStart(MainWindow& window, const QString& path);

// Lets the window open a gradebook file dropped anywhere on it.
void AcceptDroppedGradebooks(MainWindow& window);
