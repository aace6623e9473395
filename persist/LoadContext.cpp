/*
 * Holds one load's look-up of global components and its list of references into other roots.
 * References are added while reading, set once their root exists and has finished reading, and at
 * the end taken out as still waiting. None of these methods erase from the list: a reference that
 * is dropped or handled is cleared in its slot instead.
 */
#include "persist/LoadContext.h"

#include <string>
#include <utility>

#include "persist/Component.h"
#include "persist/Descriptors.h"
#include "persist/Reader.h"

namespace kel {

TLoadContext::TLoadContext(TFindGlobalComponent findGlobal) : FFindGlobal(std::move(findGlobal)) {}

TComponent* TLoadContext::FindGlobalComponent(std::u16string_view name) const {
  // An empty name or a missing finder finds nothing, so an empty name is returned unchanged as
  // unique.
  if (name.empty() || !FFindGlobal) return nullptr;
  return FFindGlobal(name);
}

// Suffixes count up from 1 until one is free. If "Form" and "Form_1" are taken, the result is
// "Form_2".
std::u16string TLoadContext::MakeUniqueGlobalName(const std::u16string& name) const {
  if (FindGlobalComponent(name) == nullptr) return name;
  for (int i = 1;; ++i) {
    std::u16string candidate = name + u"_";
    for (char c : std::to_string(i)) candidate.push_back(static_cast<char16_t>(c));
    if (FindGlobalComponent(candidate) == nullptr) return candidate;
  }
}

void TLoadContext::AddCrossRootReference(TPropFixup fixup) {
  FCrossRoot.Add(std::move(fixup));
}

// Clearing FInstance marks the slot so that Resolve and Take pass over it.
void TLoadContext::DropCrossRootReference(const TPersistent* instance, const TPropInfo* prop) {
  for (TPropFixup& fixup : FCrossRoot.Items()) {
    if (fixup.FInstance == instance && fixup.FPropInfo == prop) fixup.FInstance = nullptr;
  }
}

void TLoadContext::ResolveCrossRootReferences() {
  std::vector<TPropFixup>& items = FCrossRoot.Items();
  // A reference whose root is still reading stays waiting. One with no root and a null property
  // also stays. One with no root whose property already holds an object is taken out without being
  // set.
  for (size_t i = 0; i < items.size(); ++i) {
    TPropFixup& fixup = items[i];
    if (fixup.FInstance == nullptr) continue;  // dropped, or its object destroyed
    TComponent* target = FindGlobalComponent(fixup.FRootName);
    if (target != nullptr && target->ComponentState().Contains(csReading)) continue;
    // Without its root, a property that already holds a value keeps it.
    if (target == nullptr && GetObjectProp(*fixup.FInstance, *fixup.FPropInfo) == nullptr) {
      continue;
    }
    // Taken out before the setter runs, so that a setter that raises cannot
    // make a retry meet the same reference again.
    const TPropFixup taken = std::exchange(fixup, TPropFixup{});
    if (target != nullptr) {
      SetObjectProp(*taken.FInstance, *taken.FPropInfo, FindComponentByPath(target, taken.FName));
    }
  }
}

std::vector<TPropFixup> TLoadContext::TakeCrossRootReferences() {
  std::vector<TPropFixup> waiting;
  for (TPropFixup& fixup : FCrossRoot.Items()) {
    if (fixup.FInstance != nullptr) waiting.push_back(std::exchange(fixup, TPropFixup{}));
  }
  return waiting;
}

}  // namespace kel
