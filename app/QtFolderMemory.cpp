/*
 * Keeps the last folder under one QSettings key, converting between platform paths and Qt strings
 * on each read and write.
 */
#include "app/QtFolderMemory.h"

#include <QSettings>

#include "platform/qt/QtText.h"

namespace kel {

namespace {
constexpr const char* kLastFolderKey = "LastFolder";
}

std::string QtFolderMemory::Last() const {
  return ToPlatformPath(QSettings().value(kLastFolderKey).toString());
}

void QtFolderMemory::Remember(const std::string& folder) {
  QSettings().setValue(kLastFolderKey, QFile::decodeName(folder.c_str()));
}

}  // namespace kel
