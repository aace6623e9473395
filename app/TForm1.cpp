#include "app/TForm1.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "app/ApplicationFailure.h"
#include "platform/Exceptions.h"
#include "platform/MessageText.h"
#include "platform/Path.h"
#include "platform/Utf.h"
#include "platform/qt/QtText.h"
#include "store/BatchOutputPlan.h"
#include "store/ChartConversion.h"

namespace kel {

namespace {

namespace fs = std::filesystem;

// The button says what it does in either mode, in the same words.
const char* const kConvertFileCaption = "&Convert File...";
const char* const kConvertFolderCaption = "&Convert Folder...";
// Room a title bar takes beside the title: the window's icon and its
// minimise, maximise and close buttons.
constexpr int kTitleBarControlsWidth = 128;

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A name or path as the user reads it in a message.
std::u16string Shown(std::string_view path) {
  return Utf8ToUtf16(EscapeControlCharacters(path));
}

bool HasChartExtension(const std::string& path) {
  return QString::fromStdString(fs::path(path).extension().string())
             .compare(".kel", Qt::CaseInsensitive) == 0;
}

}  // namespace

TForm1::TForm1(FormServices services) : FServices(std::move(services)) {
  CreateControls();
  FormCreate();
}

void TForm1::CreateControls() {
  setWindowTitle("Kel to text format converter");
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);  // where that face is missing
  font.setPointSize(8);
  setFont(font);
  setAcceptDrops(true);

  FileButton = new QPushButton(kConvertFileCaption, this);
  FileButton->setMinimumHeight(41);
  DataCheckBox = new QCheckBox("Include &Data", this);
  DataCheckBox->setChecked(true);
  RadioGroup1 = new RadioGroup("What do you want to convert?", {"&File", "F&older"}, this);
  RadioGroup1->SetItemIndex(0);

  // The controls keep their order and margins at any size: the check box
  // and the group at the top, the button at the bottom, all as wide as the
  // window.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(16);
  column->addWidget(DataCheckBox);
  column->addWidget(RadioGroup1);
  column->addStretch();
  column->addWidget(FileButton);
  // Wide enough for every caption and for the whole title in the title bar.
  const int titleWidth =
      QFontMetrics(QApplication::font()).horizontalAdvance(windowTitle()) + kTitleBarControlsWidth;
  setMinimumSize(std::max(column->minimumSize().width(), titleWidth),
                 column->minimumSize().height());
  resize(minimumSize());
  move(390, 189);

  // Tab order: the button, the check box, then the radio group.
  setTabOrder(FileButton, DataCheckBox);
  setTabOrder(DataCheckBox, RadioGroup1->Item(0));
  setTabOrder(RadioGroup1->Item(0), RadioGroup1->Item(1));
  FileButton->setFocus();

  ConnectHandler(FileButton, &QPushButton::clicked, &TForm1::FileButtonClick);
  ConnectHandler(DataCheckBox, &QCheckBox::clicked, &TForm1::DataCheckBoxClick);
  ConnectHandler(&RadioGroup1->Buttons(), &QButtonGroup::idClicked, &TForm1::RadioGroup1Click);
}

template <typename Sender, typename Signal>
void TForm1::ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunEventHandler(*FServices.Failures, [&] { (this->*handler)(); }); });
}

void TForm1::FormCreate() {
  FIncludeData = true;
  DataCheckBox->setChecked(true);
}

void TForm1::DataCheckBoxClick() {
  FIncludeData = DataCheckBox->isChecked();
}

void TForm1::RadioGroup1Click() {
  FileButton->setText(RadioGroup1->ItemIndex() == 1 ? kConvertFolderCaption : kConvertFileCaption);
}

void TForm1::FileButtonClick() {
  const bool folderMode = RadioGroup1->ItemIndex() != 0;
  std::string chosen;
  {
    // The chooser is released before anything is converted.
    const std::unique_ptr<FileOpenDialog> chooser = FServices.CreateFileOpenDialog();
    chooser->SetInitialFolder(FServices.Folders->Last());
    if (folderMode) {
      chooser->SetOptions(fdoPickFolders);
    } else {
      chooser->AddFileType(u"KelChart template", u"*.kel");
    }
    if (!chooser->Execute()) return;
    chosen = chooser->FileName();
  }
  FServices.Folders->Remember(folderMode ? chosen : FolderOf(chosen));
  if (folderMode) {
    ConvertFolder(chosen);
  } else {
    ConvertBatch({.folder = FolderOf(chosen), .files = {chosen}});
  }
}

void TForm1::OpenFile(const std::string& path) {
  RunEventHandler(*FServices.Failures,
                  [&] { ConvertBatch({.folder = FolderOf(path), .files = {path}}); });
}

void TForm1::OpenPaths(const std::vector<std::string>& paths) {
  RunEventHandler(*FServices.Failures, [&] {
    Batch batch;
    std::u16string refused;
    for (const std::string& path : paths) {
      std::error_code error;
      const bool isFolder = fs::is_directory(path, error);
      if (isFolder) {
        // A folder that cannot be listed is a failure, not an empty folder.
        CheckFolderReadable(path);
        for (const std::string& name : FindFiles(*FServices.CreateDirectorySearch(), path, "*.kel"))
          batch.files.push_back(JoinPath(path, name));
        batch.showProgress = true;
      } else if (HasChartExtension(path)) {
        batch.files.push_back(path);
      } else {
        refused += (refused.empty() ? u"" : u", ") + Shown(SplitPath(path).name);
        continue;
      }
      // The outputs of the first path taken are the ones to open.
      if (batch.folder.empty()) batch.folder = isFolder ? path : FolderOf(path);
    }
    if (!refused.empty()) {
      FServices.Messages->Show(
          u"These are neither chart files (*.kel) nor folders and were not converted: " + refused);
    }
    if (batch.folder.empty()) return;
    batch.showProgress = batch.showProgress || batch.files.size() > 1;
    ConvertBatch(batch);
  });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FPlaced) return;
  FPlaced = true;
  // Once the window system has framed the window.
  QTimer::singleShot(0, this, &TForm1::KeepOnScreen);
}

void TForm1::KeepOnScreen() {
  // Where the screen is too small for the window at its place (such as a
  // small screen at 200 %), the window moves inside it, frame and all.
  const QRect frame = frameGeometry();
  const QRect screenArea = screen()->availableGeometry();
  QRect place = frame;
  place.moveRight(std::min(place.right(), screenArea.right()));
  place.moveBottom(std::min(place.bottom(), screenArea.bottom()));
  place.moveLeft(std::max(place.left(), screenArea.left()));
  place.moveTop(std::max(place.top(), screenArea.top()));
  if (place != frame) move(pos() + place.topLeft() - frame.topLeft());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }))
    event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths.push_back(ToPlatformPath(url.toLocalFile()));
  }
  event->acceptProposedAction();
  OpenPaths(paths);
}

void TForm1::ConvertFolder(const std::string& folder) {
  // A folder that cannot be listed is a failure, not an empty folder. The
  // matches are listed before converting so that the progress can count
  // them; the conversion's own outputs never match the mask.
  CheckFolderReadable(folder);
  Batch batch;
  batch.folder = folder;
  batch.showProgress = true;
  for (const std::string& name : FindFiles(*FServices.CreateDirectorySearch(), folder, "*.kel"))
    batch.files.push_back(JoinPath(folder, name));
  ConvertBatch(batch);
}

void TForm1::ConvertBatch(const Batch& batch) {
  ConversionOutcome outcome;
  outcome.folder = batch.folder;
  outcome.chosen = static_cast<int>(batch.files.size());
  std::unique_ptr<BatchProgress> progress;
  if (batch.showProgress && !batch.files.empty()) progress = FServices.CreateBatchProgress();
  // Names that differ only in case (a.kel, a.KEL) would write the same
  // outputs, and an output may be another chart of the batch: such files
  // fail when their turn comes, and write nothing.
  std::vector<PlannedConversion> conversions;
  for (const std::string& path : batch.files) conversions.push_back({path, ChartOutputStem(path)});
  const std::vector<std::optional<std::string>> refusals =
      RefuseClashingOutputs(conversions, {.includeData = FIncludeData});
  const int count = outcome.chosen;
  for (int k = 1; k <= count; ++k) {
    const std::string& path = batch.files[k - 1];
    if (progress) {
      const std::string name(SplitPath(path).name);
      progress->Show(k, count, ToU16String(QFile::decodeName(name.c_str())));
    }
    if (!ConvertInto(outcome, path, refusals[k - 1])) {
      // The batch stops at the first failure; the user may go on with the
      // rest.
      outcome.stopped = true;
      if (Tell(outcome) != OutcomeAnswer::GoOn) return;
      outcome.stopped = false;
      continue;
    }
    if (progress && progress->Cancelled() && k < count) {
      outcome.cancelled = true;
      break;
    }
  }
  progress.reset();
  if (outcome.chosen == 1 && outcome.converted == 1) outcome.picture = Thumbnail(batch.files[0]);
  Tell(outcome);
}

std::string TForm1::Thumbnail(const std::string& path) {
  if (!FServices.PreviewChartFile) return {};
  // The picture only shows what was converted: a chart that cannot be drawn
  // has been converted all the same, and its outcome says so without one.
  try {
    return FServices.PreviewChartFile(path);
  } catch (const std::exception&) {
    return {};
  }
}

bool TForm1::ConvertInto(ConversionOutcome& outcome,
                         const std::string& path,
                         const std::optional<std::string>& refusal) {
  // The store loads the chart, writes NAME.txt and, with data and at least
  // one series, exports the series values to NAME.xml (ExportSeriesXml);
  // outputs are replaced atomically, so a failure leaves earlier ones intact.
  const std::u16string name = Shown(SplitPath(path).name);
  try {
    if (refusal) throw EFCreateError(*refusal);
    outcome.AddConverted(name, FServices.ConvertChartFile(path, FIncludeData));
    return true;
  } catch (...) {
    outcome.AddFailed(name, FailureMessage(std::current_exception()));
    return false;
  }
}

OutcomeAnswer TForm1::Tell(const ConversionOutcome& outcome) {
  const OutcomeAnswer answer = FServices.Outcomes->Show(outcome);
  if (answer == OutcomeAnswer::OpenFolder) FServices.OpenFolder(outcome.folder);
  return answer;
}

}  // namespace kel
