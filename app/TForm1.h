// The converter window: a check box for the series data, a choice between one
// file and a whole folder, and the button that chooses and converts. Chart
// files and folders dropped onto it are converted as if chosen.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "app/FormServices.h"
#include "app/RadioGroup.h"

namespace kel {

class TForm1 : public QWidget {
 public:
  explicit TForm1(FormServices services);

  // The controls, owned by the window.
  QPushButton* FileButton = nullptr;
  QCheckBox* DataCheckBox = nullptr;
  RadioGroup* RadioGroup1 = nullptr;

  bool IncludeData() const { return FIncludeData; }

  // Event handlers, connected to the controls' clicks.
  void FormCreate();
  void DataCheckBoxClick();
  void RadioGroup1Click();
  // Chooses a file or folder and converts it, then tells what came of it; a
  // cancelled chooser does nothing.
  void FileButtonClick();
  // Converts the file given on the program's command line as if it had been
  // chosen: with the window's data setting, followed by the same outcome.
  void OpenFile(const std::string& path);
  // Converts dropped chart files and the chart files of dropped folders as
  // one batch; other paths are refused with a message naming them.
  void OpenPaths(const std::vector<std::string>& paths);

 protected:
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Chart files to convert in one go, and the folder they were chosen from.
  struct Batch {
    std::string folder;
    std::vector<std::string> files;
    bool showProgress = false;
  };

  void CreateControls();
  void KeepOnScreen();
  // Connects a control's signal to a handler; failures go to the
  // application's failure report.
  template <typename Sender, typename Signal>
  void ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)());

  void ConvertFolder(const std::string& folder);
  // Converts the batch's files in order, stopping at the first failure
  // unless the user goes on, and at a cancel; then tells the outcome.
  void ConvertBatch(const Batch& batch);
  // Converts one file into `outcome`; false when it failed.
  // The picture of the converted chart file for the outcome box; none when
  // it cannot be drawn.
  std::string Thumbnail(const std::string& path);
  bool ConvertInto(ConversionOutcome& outcome,
                   const std::string& path,
                   const std::optional<std::string>& refusal);
  // Shows the outcome and does what the user answers; returns the answer.
  OutcomeAnswer Tell(const ConversionOutcome& outcome);

  FormServices FServices;
  bool FIncludeData = false;
  bool FPlaced = false;  // kept inside the screen when first shown
};

}  // namespace kel
