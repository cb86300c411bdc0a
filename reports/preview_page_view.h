#pragma once

#include <QString>
#include <QWidget>

struct ReportPage;

// Shows one laid-out page on white paper at a given scale, or a message in
// its place (nothing to print, pages still being laid out).
class PreviewPageView : public QWidget {
  Q_OBJECT

 public:
  explicit PreviewPageView(QWidget* parent = nullptr);

  // The page must stay alive while shown; nullptr shows the message.
  void SetPage(const ReportPage* page, double pixelsPerMm);
  void SetMessage(const QString& message);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize PaperPixels() const;

  const ReportPage* page_ = nullptr;
  double pixelsPerMm_ = 1;
  QString message_;
};
