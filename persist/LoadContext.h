// The state of one load of a root: the components it loaded, the references
// it read into other roots, and the look-up of those roots by name. Each load
// has its own, so that loads on different threads share nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/Fixups.h"

namespace kel {

class TComponent;

// Top-level components (windows) by name, compared without regard to ASCII
// case. Without a finder every name is free.
using TFindGlobalComponent = std::function<TComponent*(std::u16string_view name)>;

class TLoadContext {
 public:
  explicit TLoadContext(TFindGlobalComponent findGlobal);

  // name, or the first of name_1, name_2, ... that no global component has.
  std::u16string MakeUniqueGlobalName(const std::u16string& name) const;

  // Components loaded by this load, in the order they finished reading.
  std::vector<TComponent*>& Loaded() { return FLoaded; }

  // A reference into another root, set once that root is there.
  void AddCrossRootReference(TPropFixup fixup);
  // Drops the cross-root references waiting to be set on this property.
  void DropCrossRootReference(const TPersistent* instance, const TPropInfo* prop);
  // Sets the cross-root references whose root is there and no longer being
  // read; the rest keep waiting. A setter that raises has its reference taken
  // out first, so that a retry does not meet it again.
  void ResolveCrossRootReferences();
  // The references still waiting: the load ends without their roots.
  std::vector<TPropFixup> TakeCrossRootReferences();

 private:
  TComponent* FindGlobalComponent(std::u16string_view name) const;

  TFindGlobalComponent FFindGlobal;
  std::vector<TComponent*> FLoaded;
  TFixupList FCrossRoot;
};

}  // namespace kel
