#pragma once

#include <QFlags>
#include <QPointF>
#include <memory>
#include <utility>
#include <vector>

#include "report_controls.h"

// The height of a band added at run time when the caller names none.
inline constexpr double kDefaultBandHeightMm = 8.47;

enum class BandFrameSide { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8, All = 15 };
Q_DECLARE_FLAGS(BandFrame, BandFrameSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(BandFrame)

// A horizontal strip of a page holding controls. A band prints whole: its
// frame, its controls that are on, then its child bands in order. A band that
// is off prints nothing, children included; a band of height 0 takes no room.
class Band {
 public:
  explicit Band(double heightMm = kDefaultBandHeightMm) : height_(heightMm) {}
  Band(const Band&) = delete;
  Band& operator=(const Band&) = delete;

  double Height() const { return height_; }
  void SetHeight(double heightMm) { height_ = heightMm; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // 0 (the default) means the width of the column or page the band prints in.
  double Width() const { return width_; }
  void SetWidth(double widthMm) { width_ = widthMm; }
  BandFrame Frame() const { return frame_; }
  void SetFrame(BandFrame sides, double penWidth = 1) {
    frame_ = sides;
    framePenWidth_ = penWidth;
  }

  // Adds a control owned by the band; the pointer stays valid as long as it.
  template <class Control, class... Args>
  Control* Add(Args&&... args) {
    auto control = std::make_unique<Control>(std::forward<Args>(args)...);
    Control* raw = control.get();
    controls_.push_back(std::move(control));
    return raw;
  }

  // The band's controls, in the order added.
  const std::vector<std::unique_ptr<ReportControl>>& Controls() const { return controls_; }

  // Child bands print directly below their parent, in the order added; they
  // may be added and removed while a report runs (before its first page).
  Band* AddChild(double heightMm = kDefaultBandHeightMm);
  void RemoveChildren() { children_.clear(); }
  const std::vector<std::unique_ptr<Band>>& Children() const { return children_; }

  // The room this band and its children take when printed (0 when off).
  double TotalHeight() const;

  // Adds the band and its children to `page` with the top left corner at
  // `topLeftMm`, `widthMm` wide unless the band has its own width.
  void AddTo(ReportPage& page, QPointF topLeftMm, double widthMm, TextMeasure& measure) const;

 private:
  double height_;
  double width_ = 0;
  bool enabled_ = true;
  BandFrame frame_ = BandFrameSide::None;
  double framePenWidth_ = 1;
  std::vector<std::unique_ptr<ReportControl>> controls_;
  std::vector<std::unique_ptr<Band>> children_;
};
