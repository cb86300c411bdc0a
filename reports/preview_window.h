#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "report_page.h"

class QAction;
class QActionGroup;
class QLabel;
class QProgressBar;
class QScrollArea;
class QTimer;
class QToolBar;
class Report;
class ReportLayouter;
class ReportPrinter;
class PreviewPageView;

// How the preview window looks, from the program's display settings.
struct PreviewLook {
  bool FlatToolBar = true;
  bool ShowHints = true;
};

// The preview of a report: opens maximised, shows one page at a time with
// three zooms (Fit, 100 %, Width), moves between pages, runs the report's
// printer set-up, prints, and saves the pages as a PDF file. The report is
// laid out lazily: the first page shows at once while the others are laid out
// in the background of the event loop, with a progress bar in the status
// line. When there is nothing to print the window says so.
class PreviewWindow : public QDialog {
  Q_OBJECT

 public:
  enum class Zoom { Fit, Full, Width };

  // `report` and `printer` must outlive the window; `title` names the report
  // in the window title, the print job and the PDF.
  PreviewWindow(Report& report, ReportPrinter& printer, const QString& title,
                QWidget* parent = nullptr, PreviewLook look = {});
  ~PreviewWindow() override;

  int CurrentPage() const { return current_; }  // from 0
  int PageCount() const;                        // laid out so far
  bool IsLaidOut() const;
  Zoom CurrentZoom() const { return zoom_; }
  QString StatusText() const;

  QAction* FitAction() const { return fit_; }
  QAction* FullSizeAction() const { return full_; }
  QAction* WidthAction() const { return width_; }
  QAction* FirstAction() const { return first_; }
  QAction* PreviousAction() const { return previous_; }
  QAction* NextAction() const { return next_; }
  QAction* LastAction() const { return last_; }
  QAction* SetupAction() const { return setup_; }
  QAction* PrintAction() const { return print_; }
  QAction* SavePdfAction() const { return savePdf_; }
  QAction* CloseAction() const { return close_; }
  QProgressBar* ProgressBar() const { return progress_; }

  // Lays out every remaining page at once (printing and saving need them).
  void FinishLayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildToolBar(const PreviewLook& look);
  void StartLayout();
  void LayOutSome();
  void ShowPage(int page);
  void SetZoom(Zoom zoom);
  void UpdateStatus();
  void OnSetup();
  void OnPrint();
  void OnSavePdf();

  Report& report_;
  ReportPrinter& printer_;
  QString title_;
  std::unique_ptr<ReportLayouter> layouter_;
  int current_ = 0;
  Zoom zoom_ = Zoom::Width;

  QToolBar* toolBar_ = nullptr;
  QAction* fit_ = nullptr;
  QAction* full_ = nullptr;
  QAction* width_ = nullptr;
  QAction* first_ = nullptr;
  QAction* previous_ = nullptr;
  QAction* next_ = nullptr;
  QAction* last_ = nullptr;
  QAction* setup_ = nullptr;
  QAction* print_ = nullptr;
  QAction* savePdf_ = nullptr;
  QAction* close_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  PreviewPageView* view_ = nullptr;
  QLabel* status_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTimer* layoutTimer_ = nullptr;
};
