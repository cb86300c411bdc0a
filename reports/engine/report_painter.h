#pragma once

#include <QString>
#include <vector>

#include "report_page.h"

class QPainter;
class QPagedPaintDevice;
class Report;

// Draws a laid-out page with `painter`, whose device has its origin at the
// paper's top left corner (a printer in full-page mode, a PDF writer without
// margins, a preview widget or a recording device). `pixelsPerMm` is the
// scale; 0 takes the device's own resolution.
void DrawReportPage(QPainter& painter, const ReportPage& page, double pixelsPerMm = 0);

// Draws every page on a paged device (printer or PDF writer), setting its page
// layout to each page's paper without margins. Returns false when the device
// could not be painted on.
bool DrawReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages);

// Writes the pages as a PDF file (fonts embedded), saved by the rule of every
// output (SaveFileAtomically): an existing file survives any failure. On
// failure returns false and, when `error` is given, says why.
bool WriteReportPdf(const std::vector<ReportPage>& pages, const QString& path, const QString& title,
                    QString* error = nullptr);

// Runs `report` and writes it as WriteReportPdf does, each page drawn as
// soon as it is laid out and then dropped, so that memory does not grow with
// the number of pages. No file is begun when there is nothing to print.
enum class PdfWriteResult { Written, NothingToPrint, Failed };
PdfWriteResult WriteReportPdf(Report& report, const QString& path, const QString& title,
                              QString* error = nullptr);
