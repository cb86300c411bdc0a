/*
 * Asks whether to print the chart graphic or the chart description, with or without a preview, and
 * then produces that report. Run points window_ at the chart window only while the dialog is open.
 * OnOk writes the chart to a temporary SVG file and reads it back into a QPicture. It then builds
 * a ChartPageReport or ChartDescriptionReport from the window's print data and hands it to
 * RunOnDevice. Each layout has its own ReportPrinter, kept as long as the dialog.
 */
#include "print_chart_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "chart_print_reports.h"
#include "chart_window.h"
#include "help.h"
#include "message_box.h"
#include "preview_window.h"
#include "report_layout.h"
#include "report_output.h"
#include "report_printer.h"

// One printer per layout, so the graphic and the description never print through the same one.
PrintChartDialog::PrintChartDialog(QWidget* parent)
    : QDialog(parent),
      chartPagePrinter_(std::make_unique<ReportPrinter>()),
      descriptionPrinter_(std::make_unique<ReportPrinter>()) {
  setObjectName(QStringLiteral("PrintChartDialog"));
  setWindowTitle(tr("Print Chart"));
  auto* layout = new QVBoxLayout(this);
  auto* option = new QGroupBox(tr("Option"), this);
  option->setObjectName(QStringLiteral("OptionGroup"));
  SetHelpContext(option, HelpContext::ChartPrintOption);
  auto* optionLayout = new QVBoxLayout(option);
  graphicRadio_ = new QRadioButton(tr("Chart graphic"), option);
  graphicRadio_->setObjectName(QStringLiteral("ChartGraphicRadio"));
  descriptionRadio_ = new QRadioButton(tr("Chart description and detail"), option);
  descriptionRadio_->setObjectName(QStringLiteral("DescriptionRadio"));
  // Chart graphic is the default; ChosenLayout asks only the description button.
  graphicRadio_->setChecked(true);
  optionLayout->addWidget(graphicRadio_);
  optionLayout->addWidget(descriptionRadio_);
  layout->addWidget(option);
  previewBox_ = new QCheckBox(tr("Preview"), this);
  previewBox_->setObjectName(QStringLiteral("PreviewBox"));
  SetHelpContext(previewBox_, HelpContext::Preview);
  layout->addWidget(previewBox_);
  layout->addStretch(1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setDefault(true);
  SetHelpContext(ok, HelpContext::OkButton);
  QPushButton* cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  SetHelpContext(cancel, HelpContext::CancelButton);
  layout->addWidget(buttons);
  connect(ok, &QPushButton::clicked, this, &PrintChartDialog::OnOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setFixedSize(316, 194);
}

PrintChartDialog::~PrintChartDialog() = default;

// window_ is set only while exec runs; OnOk rejects without printing when it is null.
int PrintChartDialog::Run(ChartWindow& window) {
  window_ = &window;
  setFont(window.font());
  const int result = exec();
  window_ = nullptr;
  return result;
}

PrintChartDialog::Layout PrintChartDialog::ChosenLayout() const {
  return descriptionRadio_->isChecked() ? Layout::Description : Layout::ChartGraphic;
}

bool PrintChartDialog::Preview() const {
  return previewBox_->isChecked();
}

QString ReadChartPicture(ChartWindow& window, const QString& folder, QPicture& picture) {
  const QString path = QDir(folder).filePath(QStringLiteral("chart.svg"));
  // A failure of WriteChartImage comes back as its own text, unchanged.
  if (const QString error = window.WriteChartImage(path); !error.isEmpty()) return error;
  QSvgRenderer renderer(path);
  if (!renderer.isValid())
    return QCoreApplication::translate("PrintChartDialog", "The chart image %1 could not be read.")
        .arg(QDir::toNativeSeparators(path));
  QPainter painter(&picture);
  // The drawing is recorded at the SVG's default size from the origin; the painter finishes the
  // picture when it goes out of scope at the return.
  renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
  return {};
}

void PrintChartDialog::OnOk() {
  if (!window_) return reject();
  // The image goes to a folder of this run's own, which goes with everything
  // in it once the report is done.
  QTemporaryDir folder;
  QPicture picture;
  // Without a temporary folder no image is written, and that error text takes the place of one.
  const QString error = folder.isValid()
                            ? ReadChartPicture(*window_, folder.path(), picture)
                            : tr("No temporary folder could be made for the chart image.");
  if (!error.isEmpty()) {
    ShowError(error, this);
    // After an error the dialog still accepts, so Run returns Accepted though nothing was printed.
    accept();
    return;
  }
  // The picture is made for both layouts, but only the chart page uses it.
  if (ChosenLayout() == Layout::ChartGraphic) {
    ChartPageReport report(picture, window_->PrintData());
    RunOnDevice(report.GetReport(), *chartPagePrinter_, tr("Chart"), Preview());
  } else {
    ChartDescriptionReport report(window_->PrintData());
    RunOnDevice(report.GetReport(), *descriptionPrinter_, tr("Chart Description"), Preview());
  }
  accept();
}

void PrintChartDialog::RunOnDevice(Report& report, ReportPrinter& printer, const QString& title,
                                   bool preview) {
  // A RunReport set by a test takes over, and the printer is not used.
  if (RunReport) return RunReport(report, title, preview);
  if (preview) {
    PreviewWindow window(report, printer, title, this);
    window.exec();
    return;
  }
  // Without preview the report is laid out first, then printed or offered as a PDF.
  PrintOrOfferPdf(printer, LayOutReport(report), title, this);
}
