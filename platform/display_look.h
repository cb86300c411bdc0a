#pragma once

class QLabel;

// The program's look as the display options set it: flat or raised tool bar
// buttons, flat or three-dimensional grids, tool-tips on or off. Setting a
// value applies it to every window that exists, and every tool bar, grid and
// grid caption shown later takes it as it appears, so windows made on demand
// (the chart window, the report preview) follow without being told.
namespace DisplayLook {

bool FlatToolbars();
bool FlatTables();
bool ShowHints();

void SetFlatToolbars(bool flat);
void SetFlatTables(bool flat);
void SetShowHints(bool show);

// A caption above a grid: a raised bevel in the three-dimensional look, none
// in the flat one.
void MarkTableCaption(QLabel* caption);

}  // namespace DisplayLook
