#pragma once

#include <QFont>
#include <QList>

#include <optional>

class QWidget;

// The font dialog of the display options: a family of the Latin writing
// system and a size from 8 to 24 points, with a sample. Returns the chosen
// font, or nothing when the user cancelled. Tests answer it through
// FontChooserHook.
std::optional<QFont> ChooseDisplayFont(QWidget* parent, const QFont& current);

// The sizes the dialog offers, in points.
inline constexpr int kSmallestDisplayFontSize = 8;
inline constexpr int kLargestDisplayFontSize = 24;

// Test hook: while answers are queued, the dialog takes the next one at once
// (nothing means "cancelled") instead of showing itself; the font it was
// opened with is recorded.
namespace FontChooserHook {
void QueueAnswer(const std::optional<QFont>& answer);
const QList<QFont>& Shown();
void Reset();
}  // namespace FontChooserHook
