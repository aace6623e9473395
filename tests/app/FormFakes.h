// Fakes of the window's services. All of them write what they are asked to do
// into one event log, so that tests can check the order of chooser,
// conversions, progress and messages.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/FormServices.h"
#include "persist/Exceptions.h"
#include "persist/Unicode.h"

namespace kel::test {

using EventLog = std::vector<std::string>;

// What the chooser of the next click does.
struct ChooserScript {
  bool confirm = true;
  std::string path;
};

class FakeFileOpenDialog : public FileOpenDialog {
 public:
  FakeFileOpenDialog(EventLog& log, const ChooserScript& script) : log_(log), script_(script) {}
  ~FakeFileOpenDialog() override { log_.push_back("chooser released"); }

  void AddFileType(const std::u16string& displayName, const std::u16string& mask) override {
    types_ += Utf16ToUtf8(displayName) + " (" + Utf16ToUtf8(mask) + ")";
  }
  void SetOptions(uint32_t options) override { options_ = options; }
  void SetInitialFolder(const std::string& folder) override { folder_ = folder; }
  bool Execute() override {
    log_.push_back("chooser options=" + std::to_string(options_) + " types=" + types_ +
                   (folder_.empty() ? "" : " in " + folder_));
    return script_.confirm;
  }
  std::string FileName() const override { return script_.path; }

 private:
  EventLog& log_;
  const ChooserScript& script_;
  std::string types_;
  std::string folder_;
  uint32_t options_ = 0;
};

// Logs "outcome TEXT" and, when there are any, "details LINES"; answers
// with the next of `answers`, then with Close.
class FakeOutcomeBox : public OutcomeBox {
 public:
  FakeOutcomeBox(EventLog& log, std::deque<OutcomeAnswer>& answers)
      : log_(log), answers_(answers) {}
  OutcomeAnswer Show(const ConversionOutcome& outcome) override {
    log_.push_back("outcome " + Utf16ToUtf8(OutcomeText(outcome)));
    if (!outcome.details.empty()) log_.push_back("details " + Utf16ToUtf8(OutcomeDetails(outcome)));
    if (!outcome.picture.empty()) log_.push_back("picture " + outcome.picture);
    if (answers_.empty()) return OutcomeAnswer::Close;
    const OutcomeAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

 private:
  EventLog& log_;
  std::deque<OutcomeAnswer>& answers_;
};

class FakeFolderMemory : public FolderMemory {
 public:
  std::string Last() const override { return folder_; }
  void Remember(const std::string& folder) override { folder_ = folder; }

 private:
  std::string folder_;
};

class FakeMessageBox : public MessageBox {
 public:
  explicit FakeMessageBox(EventLog& log) : log_(log) {}
  void Show(const std::u16string& text) override { log_.push_back("message " + Utf16ToUtf8(text)); }

 private:
  EventLog& log_;
};

class FakeFailureReport : public FailureReport {
 public:
  explicit FakeFailureReport(EventLog& log) : log_(log) {}
  void Show(std::u16string_view message) override {
    log_.push_back("error " + Utf16ToUtf8(FailureReportText(message)));
  }

 private:
  EventLog& log_;
};

// Reports the user's Cancel once file `cancelAt` has been shown (0: never).
class FakeBatchProgress : public BatchProgress {
 public:
  FakeBatchProgress(EventLog& log, int cancelAt) : log_(log), cancelAt_(cancelAt) {}
  ~FakeBatchProgress() override { log_.push_back("progress closed"); }

  void Show(int k, int n, std::u16string_view fileName) override {
    shown_ = k;
    log_.push_back("progress " + std::to_string(k) + "/" + std::to_string(n) + " " +
                   Utf16ToUtf8(fileName));
  }
  bool Cancelled() override { return cancelAt_ != 0 && shown_ >= cancelAt_; }

 private:
  EventLog& log_;
  int cancelAt_;
  int shown_ = 0;
};

// The services with fakes: conversions are logged as "convert PATH data=0|1",
// fail with the message given for their path and return the warnings given
// for it.
struct FakeServices {
  EventLog log;
  ChooserScript chooser;
  int cancelAt = 0;
  std::map<std::string, std::string> failures;
  std::map<std::string, std::vector<std::string>> warnings;
  // The picture drawn of a path ("" for none); a path in `undrawable` fails
  // to be drawn.
  std::map<std::string, std::string> pictures;
  std::set<std::string> undrawable;
  std::deque<OutcomeAnswer> answers;

  FormServices Make() {
    return {
        .CreateFileOpenDialog =
            [this] { return std::make_unique<FakeFileOpenDialog>(log, chooser); },
        .CreateDirectorySearch = [] { return CreateDirectorySearch(); },
        .CreateBatchProgress =
            [this] { return std::make_unique<FakeBatchProgress>(log, cancelAt); },
        .Outcomes = std::make_shared<FakeOutcomeBox>(log, answers),
        .Messages = std::make_shared<FakeMessageBox>(log),
        .Failures = std::make_shared<FakeFailureReport>(log),
        .Folders = std::make_shared<FakeFolderMemory>(),
        .OpenFolder = [this](const std::string& folder) { log.push_back("open " + folder); },
        .ConvertChartFile =
            [this](const std::string& path, bool includeData) {
              log.push_back("convert " + path + " data=" + (includeData ? "1" : "0"));
              if (const auto found = failures.find(path); found != failures.end()) {
                throw Exception(found->second);
              }
              return warnings[path];
            },
        .PreviewChartFile =
            [this](const std::string& path) {
              if (undrawable.contains(path)) throw Exception("Cannot draw " + path);
              return pictures[path];
            },
    };
  }
};

}  // namespace kel::test
