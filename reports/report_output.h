#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "report_page.h"

class QWidget;
class ReportPrinter;

// Why printing on `printer` cannot work, given the printers set up on this
// computer (`available`), or an empty text when nothing stands in the way.
QString PrinterProblem(const QString& printer, const QStringList& available);

// Asks for a file name and writes the pages there as a PDF file; errors are
// shown in a box. Returns whether the file was written.
bool SavePagesAsPdf(const std::vector<ReportPage>& pages, const QString& title, QWidget* parent);

// Prints the pages on the report's printer. When that fails, one box says why
// and offers "Save as PDF" instead.
void PrintOrOfferPdf(ReportPrinter& printer, const std::vector<ReportPage>& pages,
                     const QString& title, QWidget* parent);
