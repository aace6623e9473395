// The folder the user last chose from, kept between runs so that the
// choosers open there.
#pragma once

#include <string>

namespace kel {

class FolderMemory {
 public:
  virtual ~FolderMemory() = default;

  // The folder last remembered; empty when there is none.
  virtual std::string Last() const = 0;
  virtual void Remember(const std::string& folder) = 0;
};

}  // namespace kel
