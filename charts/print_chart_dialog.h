#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QPicture;
class QRadioButton;
class ChartWindow;
class Report;
class ReportPrinter;

// "Print Chart": prints, or previews, the chart on a landscape page or the
// description of the chart with its ranges and values on portrait pages. Kept
// for the whole run, so its choices stay.
class PrintChartDialog : public QDialog {
  Q_OBJECT

 public:
  enum class Layout { ChartGraphic = 0, Description = 1 };

  explicit PrintChartDialog(QWidget* parent = nullptr);
  ~PrintChartDialog() override;

  // Shows the dialog for the chart of `window`; returns the dialog's result.
  int Run(ChartWindow& window);

  Layout ChosenLayout() const;
  bool Preview() const;

  // Runs a finished report: the preview window or the printer. Tests put
  // their own here.
  std::function<void(Report& report, const QString& title, bool preview)> RunReport;

 private:
  void OnOk();
  void RunOnDevice(Report& report, ReportPrinter& printer, const QString& title, bool preview);

  ChartWindow* window_ = nullptr;
  QRadioButton* graphicRadio_ = nullptr;
  QRadioButton* descriptionRadio_ = nullptr;
  QCheckBox* previewBox_ = nullptr;
  std::unique_ptr<ReportPrinter> chartPagePrinter_;
  std::unique_ptr<ReportPrinter> descriptionPrinter_;
};

// Writes the chart of `window` into `folder` and reads it back as a picture;
// returns an empty text, or why the chart could not be had.
QString ReadChartPicture(ChartWindow& window, const QString& folder, QPicture& picture);
