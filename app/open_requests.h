#pragma once

#include <QString>

class MainWindow;

// Gradebooks that the desktop asks the window to open: the file named on the
// command line, and files dropped on the window. Both open as File › Open
// opens the file the user picked (FileCommands::OpenAfterSavePrompt): the
// current cell committed, the save prompt, then the open with its password
// prompt and its error boxes.

// Once the window's event loop runs (so that prompts and error boxes stand
// over the shown window): first the offer of recovery copies left by programs
// that did not close normally, then `path` opened when it is not empty.
void StartUp(MainWindow& window, const QString& path);

// Lets the window open a gradebook file dropped anywhere on it.
void AcceptDroppedGradebooks(MainWindow& window);
