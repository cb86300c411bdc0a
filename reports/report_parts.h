#pragma once

#include <QString>
#include <string>

#include "report_band.h"

// Small helpers shared by the three reports' layouts.

// A label as wide as its text at (left, top) of `band`, in Arial of `points`;
// `maxWidth` (0: none) limits it, cutting a longer text with an ellipsis.
ReportLabel* AddAutoLabel(Band& band, double left, double top, const QString& text = QString(),
                          bool bold = false, double maxWidth = 0, double points = 10);

// A label centred in a box of `width` at (left, top).
ReportLabel* AddCentredLabel(Band& band, double left, double top, double width,
                             const QString& text = QString(), bool bold = false);

// Text of the model (UTF-8) for a one-line label: a tab or line break inside
// it prints as a blank, as quillmark-cli show prints it.
QString FromModel(const std::string& text);
