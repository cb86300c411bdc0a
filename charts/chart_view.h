#pragma once

#include <QString>
#include <QWidget>

#include "chart_content.h"
#include "chart_types.h"

// The chart control: holds one chart's values, labels and titles, set
// through properties point by point, and draws it (2D and 3D bars, upright or
// lying, lines and areas) with antialiasing. It can also write what it shows
// to an SVG or PNG file.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  // When the control draws: not while data are fed, on request, or into the
  // image file.
  enum class DrawMode { NoDraw = 0, Draw = 2, WriteImage = 6 };
  enum class ChartStyle { Upright = 0, Horizontal = 1 };

  explicit ChartView(QWidget* parent = nullptr);

  ChartType Type() const { return content_.Type; }
  void SetType(ChartType type);
  ChartStyle Style() const {
    return content_.Horizontal ? ChartStyle::Horizontal : ChartStyle::Upright;
  }
  void SetStyle(ChartStyle style);

  // Points and sets are counted from 1, as are the current point and set.
  int PointCount() const { return content_.PointCount(); }
  void SetPointCount(int count);
  int SetCount() const { return static_cast<int>(content_.Sets.size()); }
  void SetSetCount(int count);
  int CurrentPoint() const { return currentPoint_; }
  void SetCurrentPoint(int point);
  int CurrentSet() const { return currentSet_; }
  void SetCurrentSet(int set);
  // The value of the current point of the current set; writing a point or
  // set outside the counts changes nothing.
  double Data() const;
  void SetData(double value);
  QString PointLabel(int point) const;
  void SetPointLabel(int point, const QString& label);

  QString Title() const { return content_.Title; }
  void SetTitle(const QString& title);
  QString BottomTitle() const { return content_.BottomTitle; }
  void SetBottomTitle(const QString& title);

  // Removes every value and label: one set of no points.
  void ResetData();

  DrawMode Mode() const { return drawMode_; }
  // Draw repaints now; WriteImage writes the image file (see ImageError).
  void SetDrawMode(DrawMode mode);

  // Which text the font size applies to, and its size in percent of the
  // control's font.
  ChartFontUse FontUse() const { return fontUse_; }
  void SetFontUse(ChartFontUse use) { fontUse_ = use; }
  int FontSize() const;
  void SetFontSize(int percent);

  QString ImageFile() const { return imageFile_; }
  void SetImageFile(const QString& path) { imageFile_ = path; }
  // Empty when the last image was written, else why it was not.
  QString ImageError() const { return imageError_; }
  // Writes the chart as shown (its size on the screen, or a default size
  // while it is not shown) to the image file: SVG, or PNG for a ".png" name.
  bool WriteImageFile();

  // What the control shows, for drawing elsewhere (printing, images).
  const ChartContent& Content() const { return content_; }
  QSize sizeHint() const override { return {640, 400}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Changed();

  ChartContent content_;
  int currentPoint_ = 1;
  int currentSet_ = 1;
  DrawMode drawMode_ = DrawMode::Draw;
  ChartFontUse fontUse_ = ChartFontUse::All;
  QString imageFile_;
  QString imageError_;
};
