// The status block of every file dialog: current directory, capacity, used and free space
// of the current drive, free heap, stack segment, time and date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tarmelon {

// How long a directory text the dialog keeps (33 characters or the whole path; on the screen
// it never runs past the frame) and how many cells of blue blanks go under it.
struct PanelVariant {
  std::size_t dirLimit;
  int blankWidth;
};
inline constexpr PanelVariant kShortDirPanel{33, 33};      // copy, drive check
inline constexpr PanelVariant kLongDirPanel{255, 33};      // change directory, rename, decoder
inline constexpr PanelVariant kLongDirWidePanel{255, 34};  // create and remove directory, delete
inline constexpr PanelVariant kChooserPanel{33, 38};       // the choosers' windows

// The labels in 0 on 7, with the dialog's own first and second label (rows 13 and 14).
void DrawStatusLabels(std::string_view firstLabel, std::string_view secondLabel = {});

enum class PanelOutcome {
  Done,     // every value written
  Restart,  // the drive failed, the user made another current: the dialog starts again
  Close,    // the drive failed and the user gave up: the dialog closes
};

// Writes the values in 14 on 1. When the current drive no longer answers, opens the drive
// check dialog, which sets `driveValid`.
PanelOutcome RefreshStatusPanel(PanelVariant variant, std::string& dirText,
                                std::uint8_t& driveValid);

// The refresh, made again for as long as the drive check lets the dialog start again, each
// time after `draw` (the dialog's own window) when one is given; false when it must close.
bool SettleStatusPanel(PanelVariant variant, std::string& dirText, std::uint8_t& driveValid,
                       const std::function<void()>& draw = {});

// The same refresh inside the drive check dialog: a lost drive only clears `driveValid`
// (sets it while the drive answers) and the values go on.
void RefreshStatusValues(PanelVariant variant, std::string& dirText, std::uint8_t& driveValid);

// The current directory of the current drive as the forms outside the panel show it: cut to
// 33 characters and followed by ">".
std::string ShortCurrentDir();

}  // namespace tarmelon
