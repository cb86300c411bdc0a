#pragma once

#include <QFont>

#include "options_values.h"

// The display options in force for the whole program, and the operations that
// put them into effect on every window that exists; tool bars, grids and
// windows made later (the report preview, the chart window) take them as they
// appear.

void ApplyFlatToolbars(bool flat);
// `flat`: grids drawn without the three-dimensional look ("2D Tables").
void ApplyTableLook(bool flat);
void ApplyHints(bool show);
// Gives `font` to every window; the main window fits its status bar, its rows
// and its columns to it when the font reaches it.
void ApplyDisplayFont(const QFont& font);

// The display font to apply at the main window's first activation (read from
// the settings), without applying it yet.
void SetDisplayFont(const QFont& font);
// The display font chosen last; the desktop's own font until one is set.
QFont DisplayFont();

// The keyboard in force (kept here, applied by the main window to its
// commands and grid).
void SetKeyboardScheme(KeyboardScheme scheme);

// The display options in force, as the options dialog shows them.
DisplayValues CurrentDisplayValues();
// Applies what differs between `before` and `after`: each look only when it
// changed, the font only when its name or its size did. The keyboard is kept
// for the main window, which gives it to its commands (settingsChanged).
void ApplyChangedDisplay(const DisplayValues& before, const DisplayValues& after);
