/*
 * A preview dialog made of a toolbar, a scroll area holding a PreviewPageView, and a status bar
 * with a page label and progress bar. Each layout uses a new ReportLayouter: StartLayout lays out
 * the first page at once, and a zero-interval timer then calls LayOutSome for short time slices
 * until the report is finished. ShowPage lays out further pages on demand, picks the scale for the
 * current zoom and calls UpdateStatus, which sets which actions are enabled. Printing and saving
 * as PDF first finish the layout, and printer set-up starts it again.
 */
#include "preview_window.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "choice_buttons.h"
#include "help.h"
#include "keyboard_reach.h"
#include "preview_page_view.h"
#include "report_layout.h"
#include "report_output.h"
#include "report_printer.h"
#include "report_units.h"

namespace {

// Later pages are laid out in slices of this many milliseconds, so the
// window stays responsive while a large report is laid out.
constexpr int kLayoutSliceMs = 30;

// Uses the style's standard icon when the desktop theme has none by that name.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
  return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}

}  // namespace

PreviewWindow::PreviewWindow(Report& report, ReportPrinter& printer, const QString& title,
                             QWidget* parent, PreviewLook look)
    : QDialog(parent), report_(report), printer_(printer), title_(title) {
  setObjectName(QStringLiteral("PreviewWindow"));
  setWindowTitle(title);
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  // Closing only hides the dialog, so its owner must delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetHelpContext(this, HelpContext::PreviewWindow);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildToolBar(look);
  layout->addWidget(toolBar_);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("PageArea"));
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  view_ = new PreviewPageView;
  view_->setObjectName(QStringLiteral("PageView"));
  // Tab reaches the page, which tells tools which page of what it is.
  scroll_->setFocusPolicy(Qt::NoFocus);
  view_->setFocusPolicy(Qt::TabFocus);
  view_->setAccessibleName(tr("Page"));
  scroll_->setWidget(view_);
  // The view keeps the size SetPage gives it, so large pages scroll. ShowPage widens it to the
  // viewport when it is narrower.
  scroll_->setWidgetResizable(false);
  layout->addWidget(scroll_, 1);

  auto* statusBar = new QStatusBar(this);
  statusBar->setSizeGripEnabled(false);
  status_ = new QLabel(statusBar);
  status_->setObjectName(QStringLiteral("PageStatus"));
  progress_ = new QProgressBar(statusBar);
  progress_->setObjectName(QStringLiteral("LayoutProgress"));
  progress_->setFixedWidth(100);
  progress_->setRange(0, 100);
  progress_->setTextVisible(false);
  progress_->setVisible(false);
  statusBar->addWidget(status_);
  statusBar->addWidget(progress_);
  layout->addWidget(statusBar);

  layoutTimer_ = new QTimer(this);
  // A zero-interval timer fires each time the event loop is idle, so layout slices are interleaved
  // with user input.
  layoutTimer_->setInterval(0);
  connect(layoutTimer_, &QTimer::timeout, this, &PreviewWindow::LayOutSome);

  const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect();
  // The three-quarter size becomes the normal size the window returns to when it is un-maximised.
  if (screen.isValid()) resize(screen.size() * 3 / 4);
  setWindowState(Qt::WindowMaximized);
  StartLayout();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::BuildToolBar(const PreviewLook& look) {
  toolBar_ = new QToolBar(this);
  toolBar_->setObjectName(QStringLiteral("PreviewToolBar"));
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toolBar_->setMovable(false);
  const QStyle* style = this->style();
  auto add = [&](const QString& text, const QString& hint, QIcon icon, const char* name) {
    QAction* action = toolBar_->addAction(icon, text);
    action->setObjectName(QString::fromLatin1(name));
    // When hints are off, an action's empty tooltip falls back to its text in Qt, so the button's
    // tooltip is cleared as well.
    if (look.ShowHints)
      action->setToolTip(hint);
    else
      action->setToolTip(QString());
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action))) {
      button->setAutoRaise(look.FlatToolBar);
      if (!look.ShowHints) button->setToolTip(QString());
    }
    return action;
  };
  fit_ = add(tr("&Fit"), tr("Zoom to Fit"),
             ThemeIcon("zoom-fit-best", QStyle::SP_TitleBarNormalButton, style), "FitAction");
  full_ =
      add(tr("&100 %"), tr("Zoom to 100%"),
          ThemeIcon("zoom-original", QStyle::SP_FileDialogDetailedView, style), "FullSizeAction");
  width_ = add(tr("&Width"), tr("Zoom to Width"),
               ThemeIcon("zoom-fit-width", QStyle::SP_TitleBarMaxButton, style), "WidthAction");
  // The group makes the three zooms exclusive, and Width starts checked to match the default of
  // `zoom_`.
  auto* zooms = new QActionGroup(this);
  for (QAction* zoom : {fit_, full_, width_}) {
    zoom->setCheckable(true);
    zooms->addAction(zoom);
  }
  width_->setChecked(true);
  toolBar_->addSeparator();
  first_ = add(tr("F&irst"), tr("First Page"),
               ThemeIcon("go-first", QStyle::SP_MediaSkipBackward, style), "FirstAction");
  previous_ = add(tr("Pre&v"), tr("Previous Page"),
                  ThemeIcon("go-previous", QStyle::SP_ArrowLeft, style), "PreviousAction");
  next_ = add(tr("&Next"), tr("Next Page"), ThemeIcon("go-next", QStyle::SP_ArrowRight, style),
              "NextAction");
  last_ = add(tr("&Last"), tr("Last Page"),
              ThemeIcon("go-last", QStyle::SP_MediaSkipForward, style), "LastAction");
  first_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Home));
  previous_->setShortcut(QKeySequence(Qt::Key_PageUp));
  next_->setShortcut(QKeySequence(Qt::Key_PageDown));
  last_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_End));
  toolBar_->addSeparator();
  setup_ =
      add(tr("&Setup"), tr("Printer Setup"),
          ThemeIcon("document-properties", QStyle::SP_FileDialogInfoView, style), "SetupAction");
  print_ = add(tr("&Print"), tr("Print"),
               ThemeIcon("document-print", QStyle::SP_DialogApplyButton, style), "PrintAction");
  savePdf_ =
      add(tr("Save &as PDF"), tr("Save as PDF"),
          ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton, style), "SavePdfAction");
  toolBar_->addSeparator();
  close_ = add(tr("&Close"), tr("Close"),
               ThemeIcon("window-close", QStyle::SP_DialogCloseButton, style), "CloseAction");

  MakeToolBarReachable(toolBar_);
  ReadChoicesAsRadioButtons(toolBar_);

  connect(fit_, &QAction::triggered, this, [this] { SetZoom(Zoom::Fit); });
  connect(full_, &QAction::triggered, this, [this] { SetZoom(Zoom::Full); });
  connect(width_, &QAction::triggered, this, [this] { SetZoom(Zoom::Width); });
  connect(first_, &QAction::triggered, this, [this] { ShowPage(0); });
  connect(previous_, &QAction::triggered, this, [this] { ShowPage(current_ - 1); });
  connect(next_, &QAction::triggered, this, [this] { ShowPage(current_ + 1); });
  // PageCount counts only pages laid out so far, so the layout is finished before jumping to the
  // last page.
  connect(last_, &QAction::triggered, this, [this] {
    FinishLayout();
    ShowPage(PageCount() - 1);
  });
  connect(setup_, &QAction::triggered, this, &PreviewWindow::OnSetup);
  connect(print_, &QAction::triggered, this, &PreviewWindow::OnPrint);
  connect(savePdf_, &QAction::triggered, this, &PreviewWindow::OnSavePdf);
  connect(close_, &QAction::triggered, this, &QDialog::accept);
}

int PreviewWindow::PageCount() const {
  return layouter_ ? layouter_->CompletedPages() : 0;
}

bool PreviewWindow::IsLaidOut() const {
  return layouter_ && layouter_->IsFinished();
}

QString PreviewWindow::StatusText() const {
  return status_->text();
}

// The timer stops first, so LayOutSome never steps a layouter that is being replaced. Printer
// settings are applied to the report before layout. The old layouter is destroyed before the new
// one is made.
void PreviewWindow::StartLayout() {
  layoutTimer_->stop();
  printer_.ApplyTo(report_.Page());
  layouter_.reset();  // a report is run by one layouter at a time
  layouter_ = std::make_unique<ReportLayouter>(report_);
  layouter_->LayOutPages(1);
  current_ = 0;
  ShowPage(0);
  if (!layouter_->IsFinished()) layoutTimer_->start();
  UpdateStatus();
}

void PreviewWindow::LayOutSome() {
  QElapsedTimer clock;
  clock.start();
  const int before = PageCount();
  while (!layouter_->IsFinished() && clock.elapsed() < kLayoutSliceMs) layouter_->Step(16);
  if (layouter_->IsFinished()) {
    layoutTimer_->stop();
    ShowPage(current_);  // its page numbers now name the number of pages
  } else if (before == 0 && PageCount() > 0) {
    ShowPage(0);
  }
  UpdateStatus();
}

// Callable before any layouter exists, and then it does nothing.
void PreviewWindow::FinishLayout() {
  if (!layouter_) return;
  layouter_->Finish();
  layoutTimer_->stop();
  if (view_) ShowPage(current_);
  UpdateStatus();
}

void PreviewWindow::ShowPage(int page) {
  // Lays out just enough pages to reach the requested one.
  if (layouter_ && page >= PageCount()) layouter_->LayOutPages(page + 1);
  const int count = PageCount();
  if (count == 0) {
    current_ = 0;
    view_->SetPage(nullptr, 1);
    // The "nothing to print" message appears only once layout is finished. While it is still
    // running the area stays blank, and the view takes the viewport's size so the message is
    // centred.
    view_->SetMessage(IsLaidOut() ? tr("There is nothing to print.") : QString());
    view_->resize(scroll_->viewport()->size());
    UpdateStatus();
    return;
  }
  // Requests past either end are clamped. For example, Next on the last finished page stays on it.
  current_ = std::clamp(page, 0, count - 1);
  const ReportPage& shown = layouter_->Pages()[static_cast<size_t>(current_)];
  // Room for the paper and its grey margin, leaving space for a scroll bar so
  // that "Width" never needs a horizontal one.
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // 24 is twice the view's 12 px paper margin, plus a scroll bar's width and 4 px.
  const QSize room = scroll_->size() - QSize(24 + scrollBar + 4, 24 + 4);
  // 100 % is the screen's logical DPI over 25.4. For example, 96 dpi gives 3.78 px/mm, and an 800
  // px room over 210 mm paper gives a Width scale of 3.81.
  const double fullScale = logicalDpiX() / report_units::kMillimetresPerInch;
  const double widthScale = std::max(room.width(), 50) / shown.PaperMm.width();
  double scale = fullScale;
  if (zoom_ == Zoom::Width) scale = widthScale;
  // Fit takes the smaller of the width and height scales, so the whole page is visible. Each room
  // side is at least 50 px.
  if (zoom_ == Zoom::Fit)
    scale = std::min(widthScale, std::max(room.height(), 50) / shown.PaperMm.height());
  view_->SetPage(&shown, scale);
  if (view_->width() < scroll_->viewport()->width())
    view_->resize(scroll_->viewport()->width(), view_->height());
  UpdateStatus();
}

void PreviewWindow::SetZoom(Zoom zoom) {
  zoom_ = zoom;
  ShowPage(current_);
}

void PreviewWindow::UpdateStatus() {
  const int count = PageCount();
  // An empty report reads "Page 0 of 0".
  status_->setText(tr("Page %1 of %2").arg(count == 0 ? 0 : current_ + 1).arg(count));
  view_->setAccessibleDescription(tr("%1, %2").arg(status_->text(), title_));
  const int percent = layouter_ ? layouter_->ProgressPercent() : 100;
  progress_->setValue(percent);
  progress_->setVisible(percent > 0 && percent < 100);
  first_->setEnabled(current_ > 0);
  previous_->setEnabled(current_ > 0);
  // While layout is unfinished, Next, Last, Print and Save stay enabled, since more pages may
  // still come.
  next_->setEnabled(current_ + 1 < count || !IsLaidOut());
  last_->setEnabled(current_ + 1 < count || !IsLaidOut());
  print_->setEnabled(count > 0 || !IsLaidOut());
  savePdf_->setEnabled(count > 0 || !IsLaidOut());
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Width and Fit depend on the scroll area's size, so the page is re-scaled on every resize.
  if (view_) ShowPage(current_);
}

void PreviewWindow::OnSetup() {
  // The report is laid out again only when the set-up dialog is accepted.
  if (!printer_.Setup(report_.Page(), this)) return;
  StartLayout();
}

void PreviewWindow::OnPrint() {
  // Printing and saving need every page, so the layout is finished first.
  FinishLayout();
  PrintOrOfferPdf(printer_, layouter_->Pages(), title_, this);
}

void PreviewWindow::OnSavePdf() {
  FinishLayout();
  SavePagesAsPdf(layouter_->Pages(), title_, this);
}
