// Runs the window tests inside a QApplication on the offscreen platform, with
// the user's settings kept in a scratch folder instead of the user's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setApplicationName("kel-converter");
  QApplication::setOrganizationName("kel-converter");
  const QTemporaryDir settings(QDir::tempPath() + "/kel-settings-XXXXXX");
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
