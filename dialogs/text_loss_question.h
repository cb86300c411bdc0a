#pragma once

#include <vector>

#include "text_losses.h"

class Gradebook;
class QWidget;

// The question before a file of `charset` is written with texts it cannot
// keep as they are (the gradebook's save, the category and letter-table
// files of the options dialog): the first few losses, then OK (save
// anyway), Cancel, and "Save in UTF-8 instead" where UTF-8 would keep the
// letters. `book` names the students and grades of the places.
enum class TextLossAnswer { SaveAnyway, SaveInUtf8, Cancel };
TextLossAnswer AskAboutTextLosses(QWidget* parent, const Gradebook& book,
                                  const std::vector<TextLoss>& losses, const FileCharset& charset);
