// The converter program: start-up registrations, the window, the event loop.
// A chart file given on the command line (what the desktop entry passes) is
// converted as soon as the window is up. With --screenshot FILE it saves an
// image of the window instead of waiting for the user (used to document the
// window). --help and --version print without needing a display.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/QtFormServices.h"
#include "app/TForm1.h"
#include "model/catalogue/Registration.h"
#include "platform/OptionStore.h"
#include "platform/TemporaryFiles.h"
#include "platform/qt/QtClipboard.h"
#include "store/ChartConversion.h"

namespace {

const char* const kName = "kel-converter";

// The program's options. Qt's own options (-platform, -display, ...) are
// taken out by QApplication before they are parsed.
struct Options {
  QCommandLineParser parser;
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();
  QCommandLineOption screenshot{"screenshot", "Save an image of the window to FILE and exit.",
                                "FILE"};
  Options() {
    parser.addPositionalArgument("FILE", "Chart file (*.kel) to convert on start.", "[FILE]");
    parser.addOption(screenshot);
  }
};

// The options QApplication takes for itself (-platform NAME, -reverse, ...),
// known before it has taken them out, so that only a real mistake is refused;
// the help leaves them to Qt's documentation.
void AddWindowSystemOptions(QCommandLineParser& parser) {
  for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                           "qmljsdebugger", "qwindowgeometry", "qwindowicon", "qwindowtitle",
                           "session", "display", "geometry", "style", "stylesheet"}) {
    QCommandLineOption option(name, QString(), "value");
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// Answers --help, --help-all and --version, and refuses an unknown option,
// before the window system is reached, so that they work without a display:
// prints and ends the program.
void AnswerWithoutDisplay(int argc, char** argv) {
  const QCoreApplication core(argc, argv);
  Options options;
  QCommandLineParser& parser = options.parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  AddWindowSystemOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "%s: %s\n", kName, qPrintable(parser.errorText()));
    std::exit(1);
  }
  if (parser.isSet(options.help) || parser.isSet("help-all") || parser.isSet(options.version))
    parser.process(core);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(kName);
  QCoreApplication::setOrganizationName(kName);
  QCoreApplication::setApplicationVersion(KEL_VERSION);
  AnswerWithoutDisplay(argc, argv);

  QApplication application(argc, argv);
  Options options;
  options.parser.process(application);
  const QStringList files = options.parser.positionalArguments();
  if (files.size() > 1) {
    std::fputs("kel-converter: at most one FILE may be given\n", stderr);
    return 2;
  }

  // A conversion ended by a signal leaves no temporary files behind.
  kel::RemoveTemporaryFilesOnSignals();
  // Start-up registrations: the chart reads the user's options, the data
  // exports copy to the system clipboard, and every class a chart file can
  // name is registered before any file is read.
  kel::SetUserOptions(kel::LoadUserOptionStore());
  kel::QtClipboard clipboard;
  kel::SetSystemClipboard(&clipboard);
  kel::RegisterModelClasses();

  kel::FormServices services = kel::QtFormServices([](const std::string& path, bool includeData) {
    return kel::ConvertChartFile(path, {.includeData = includeData});
  });
  services.PreviewChartFile = [](const std::string& path) {
    std::string picture;
    kel::PreviewChartFile(path, kel::render::PictureFormat::Png, {}, picture);
    return picture;
  };
  kel::TForm1 form(std::move(services));
  form.show();
  if (options.parser.isSet(options.screenshot)) {
    QApplication::processEvents();
    return form.grab().save(options.parser.value(options.screenshot)) ? 0 : 1;
  }
  if (!files.isEmpty()) {
    const std::string path = QFile::encodeName(files.front()).toStdString();
    QTimer::singleShot(0, &form, [&form, path] { form.OpenFile(path); });
  }
  return application.exec();
}
