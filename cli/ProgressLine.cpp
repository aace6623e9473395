/*
 * Draws a batch's progress in place on a terminal. Draw redraws the line at most every
 * kRedrawInterval unless forced, and Erase clears it; FDrawn records whether a line is on screen,
 * so a second Erase writes nothing.
 */
#include "cli/ProgressLine.h"

#include <cstdio>

namespace kel {
namespace {

// Back to the start of the line and clear it to its end.
constexpr const char* kEraseLine = "\r\x1b[K";
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

}  // namespace

std::string ProgressText(size_t done, size_t total, size_t failed, double filesPerSecond) {
  char rate[32];
  // The rate is shown rounded to a whole number, e.g. 849.6 becomes "850".
  std::snprintf(rate, sizeof rate, "%.0f", filesPerSecond);
  return std::to_string(done) + " of " + std::to_string(total) + " files, " +
         std::to_string(failed) + " failed, " + rate + " files/s";
}

ProgressLine::ProgressLine(std::ostream& terminal, size_t total, bool shown)
    : FTerminal(terminal), FTotal(total), FShown(shown) {}

void ProgressLine::Draw(size_t done, size_t failed, bool now) {
  if (!FShown) return;
  const Clock::time_point time = Clock::now();
  // The first draw is never held back, since FDrawn is still false; later ones within 100 ms of
  // the last are skipped unless `now` is set.
  if (!now && FDrawn && time - FLastDraw < kRedrawInterval) return;
  // The rate is files done over the seconds since construction; at zero seconds it shows 0 rather
  // than dividing by zero.
  const double seconds = std::chrono::duration<double>(time - FStart).count();
  FTerminal << kEraseLine << ProgressText(done, FTotal, failed, seconds > 0 ? done / seconds : 0)
            << std::flush;
  FDrawn = true;
  FLastDraw = time;
}

void ProgressLine::Erase() {
  if (!FDrawn) return;
  FTerminal << kEraseLine << std::flush;
  FDrawn = false;
}

}  // namespace kel
