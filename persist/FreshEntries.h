// What a new object of a class holds, where it matters for writing: every
// published value (a sub-object's values under their paths) that differs
// from its table default or from the default the object remembers. The
// writer writes a value that differs from the new object's even when it is
// the default: a value set back to its table default then survives, where a
// constructor gives a new object something else and nothing would otherwise
// bring the default back on reading.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kel {

class TClassInfo;
class TPersistent;
struct TPropInfo;

// A property's value through its access channel.
using TPropValue = std::variant<int64_t, double, std::u16string>;
TPropValue GetPropValue(TPersistent& instance, const TPropInfo& prop);

class TFreshEntries {
 public:
  // The value under its whole path ("Pointer.Visible").
  void Add(const TPropInfo& prop, std::u16string path, TPropValue value);
  // The value of the entry of that descriptor, named by prefix and its own
  // name; null when the new object holds the default there.
  const TPropValue* Find(const TPropInfo& prop, std::u16string_view prefix) const;
  bool Empty() const { return FByProp.empty(); }

 private:
  struct TEntry {
    std::u16string Path;
    TPropValue Value;
  };
  std::unordered_map<const TPropInfo*, std::vector<TEntry>> FByProp;
};

// The values of a new object of the class: a component made without an
// owner, or a collection item made for a collection of its class. None for a
// class that cannot be made on its own. Worked out once per class; safe to
// call from any thread.
const TFreshEntries& FreshObjectEntries(const TClassInfo& info);

}  // namespace kel
