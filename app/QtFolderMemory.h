// The folder memory in the user's settings, through QSettings.
#pragma once

#include "app/FolderMemory.h"

namespace kel {

class QtFolderMemory : public FolderMemory {
 public:
  std::string Last() const override;
  void Remember(const std::string& folder) override;
};

}  // namespace kel
