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
#include <utility>
#include <variant>
#include <vector>

namespace kel {

class TClassInfo;
class TPersistent;
struct TPropInfo;

// A property's value through its access channel.
using TPropValue = std::variant<int64_t, double, std::u16string>;
TPropValue GetPropValue(TPersistent& instance, const TPropInfo& prop);

// The values of one object of the class, or of one sub-object under its
// path, that differ from their defaults.
class TObjectEntries {
 public:
  void Add(const TPropInfo& prop, TPropValue value);
  // The value of the property; null when the new object holds the default.
  const TPropValue* Find(const TPropInfo& prop) const;

 private:
  // Few a (sub-)object: a short list is the quickest to look through.
  std::vector<std::pair<const TPropInfo*, TPropValue>> FValues;
};

class TFreshEntries {
 public:
  // The value under its whole path ("Pointer.Visible"), which ends in the
  // property's name.
  void Add(const TPropInfo& prop, std::u16string_view path, TPropValue value);
  // The entries of the (sub-)object under `prefix` ("Pointer.", or empty for
  // the object itself); null when it holds every default.
  const TObjectEntries* Under(std::u16string_view prefix) const;
  bool Empty() const { return FByPrefix.empty(); }

 private:
  // Prefixes are looked up as views, without making a string per look-up.
  struct TPrefixHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view prefix) const {
      return std::hash<std::u16string_view>{}(prefix);
    }
  };
  std::unordered_map<std::u16string, TObjectEntries, TPrefixHash, std::equal_to<>> FByPrefix;
};

// The values of a new object of the class: a component made without an
// owner, or a collection item made for a collection of its class. None for a
// class that cannot be made on its own. Worked out once per class; safe to
// call from any thread.
const TFreshEntries& FreshObjectEntries(const TClassInfo& info);

}  // namespace kel
