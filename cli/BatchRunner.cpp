#include "cli/BatchRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "cli/ProgressLine.h"
#include "platform/MessageText.h"

namespace kel {
namespace {

// How often the printer takes the reports that did not wake it, and
// refreshes the progress line.
constexpr auto kPrinterRound = std::chrono::milliseconds(100);

FileReport RunItem(const BatchItem& item, const FileJob& job) {
  if (item.failure) return {{}, item.failure};
  try {
    return job(item);
  } catch (const std::exception& failure) {
    return {{}, FailureText(failure)};
  }
}

// The reports of the items, filled by the workers in any order and taken
// out by the printer in the items' order.
class ReportSlots {
 public:
  explicit ReportSlots(size_t count) : FReports(count) {}

  // Wakes the printer only for a report with lines to print and for the
  // last report: a wake-up for every file costs two context switches, which
  // are taken from the workers when they use every processor. Reports with
  // nothing to print wait for the printer's next round.
  void Put(size_t index, FileReport report) {
    bool wake = false;
    {
      std::lock_guard guard(FLock);
      wake = ++FPut == FReports.size() || report.HasLines();
      FReports[index] = std::move(report);
    }
    if (wake) FReady.notify_one();
  }

  // The report of `index` once it is there, or nothing after `patience`.
  std::optional<FileReport> Take(size_t index, std::chrono::milliseconds patience) {
    std::unique_lock guard(FLock);
    if (!FReady.wait_for(guard, patience, [&] { return FReports[index].has_value(); })) return {};
    std::optional<FileReport> report = std::move(FReports[index]);
    FReports[index].reset();
    return report;
  }

 private:
  std::mutex FLock;
  std::condition_variable FReady;
  std::vector<std::optional<FileReport>> FReports;
  size_t FPut = 0;
};

}  // namespace

bool RunBatch(const std::vector<BatchItem>& items,
              unsigned workers,
              const FileJob& job,
              std::ostream& errors,
              ProgressLine& progress,
              const FileEndHandler& onFileEnd) {
  ReportSlots slots(items.size());
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < items.size(); i = next++) slots.Put(i, RunItem(items[i], job));
  };
  std::vector<std::jthread> threads;
  const size_t threadCount = std::clamp<size_t>(workers, 1, std::max<size_t>(items.size(), 1));
  try {
    while (threads.size() < threadCount) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // The system starts no more threads: the batch runs on those it has.
  }

  size_t failed = 0;
  for (size_t printed = 0; printed < items.size();) {
    // Without a worker this thread converts the files itself, one by one.
    if (threads.empty()) {
      const size_t i = next++;
      slots.Put(i, RunItem(items[i], job));
    }
    progress.Draw(printed, failed);
    const std::optional<FileReport> report = slots.Take(printed, kPrinterRound);
    if (!report) continue;
    if (report->HasLines()) {
      progress.Erase();
      PrintFileReport(errors, items[printed].path, *report);
    }
    if (onFileEnd) onFileEnd(items[printed], *report);
    failed += report->Failed() ? 1 : 0;
    ++printed;
  }
  progress.Erase();
  return failed == 0;
}

}  // namespace kel
