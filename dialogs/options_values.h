#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QString>

#include "gradebook.h"
#include "keyboard_scheme.h"
#include "text_encoding.h"

// The pages of the options dialog, in the order the dialog shows them.
enum class OptionsPage { Categories, Weights, Letters, Description, Display };

// The program's look, kept between runs.
struct DisplayValues {
  bool FlatToolbars = false;
  bool Tables2D = false;  // grids drawn flat, without the 3D look
  bool ShowHints = true;
  // The display font in force; the dialog offers only its family and size.
  QFont Font;
  // The keys of the commands and of the grid's Tab and Enter.
  KeyboardScheme Keyboard = KeyboardScheme::Classic;
};

// A category cell to open the "Categories" page on: the category's index and
// the column (0 name, 1 percentage, 2 drop the lowest). -1 leaves the row or
// the column where it is.
struct CategoryCell {
  int Category = -1;
  int Column = -1;
};

// Everything the options dialog shows and gives back. The opener fills it from
// the gradebook and the settings before every showing and applies what
// StoreFields returns after OK; the dialog itself changes nothing.
// The pages "Categories" (the category list), "Weights" (a copy of every
// grade in column order, each with its name: the page edits their settings
// and renumbers their categories as categories are deleted or replaced),
// "Letters" and "Description" edit the gradebook's own options; "Display"
// and the file character set are the program's settings.
struct OptionsValues : GradebookOptions {
  // The grade shown first (the main grid's current grade); -1 for the first.
  int CurrentGrade = -1;

  // "Display".
  DisplayValues Display;
  // The character set files are read and written in, as FileCharset names
  // it; the category and letter files of this dialog use the one loaded.
  std::string FileCharacterSet = FileCharset::kDefaultName;
  // Minutes between recovery copies; 0: none.
  int RecoveryMinutes = 2;
  // The school every report names: a program setting on the "Description"
  // page.
  QString SchoolName;

  // Where the "Categories" page puts its current cell (the gradebook check
  // opens the dialog on a category's cell); not given back.
  CategoryCell Target;
};
