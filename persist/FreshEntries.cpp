/*
 * Works out, once per class, what a newly made object of that class holds, by writing a fresh
 * component or collection item through TWriter and keeping the entries it records. TFreshEntries
 * groups those values by the path that comes before the property name, and each group is a
 * TObjectEntries list keyed by the address of the property descriptor. FreshObjectEntries keeps
 * one result per TClassInfo address behind a mutex and hands out references into that cache.
 */
#include "persist/FreshEntries.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "persist/Collection.h"
#include "persist/Component.h"
#include "persist/Descriptors.h"
#include "persist/Writer.h"

namespace kel {
namespace {

// A component is made without an owner; an item is made inside a temporary collection of the
// class. If creating or recording throws, the result is reset to empty, so Empty() reports that
// nothing was kept.
std::unique_ptr<TFreshEntries> EntriesOfANewObject(const TClassInfo& info) {
  auto entries = std::make_unique<TFreshEntries>();
  try {
    TMemoryStream scratch;
    TWriter writer(scratch, kDefaultFilerBufferSize);
    if (info.CreateComponent != nullptr) {
      const std::unique_ptr<TComponent> component(info.CreateComponent(nullptr));
      writer.RecordEntries(*component, *entries);
    } else if (info.CreateItem != nullptr) {
      TCollection collection(info);
      const std::unique_ptr<TCollectionItem> item = info.CreateItem(&collection);
      writer.RecordEntries(*item, *entries);
    }
  } catch (const std::exception&) {
    // A class that cannot make a new object has no entries to keep.
    *entries = TFreshEntries();
  }
  return entries;
}

}  // namespace

// Ordinal properties come back as int64_t, with tkInt64 read through the 64-bit getter; float
// properties come back as double; any other channel is read as a string.
TPropValue GetPropValue(TPersistent& instance, const TPropInfo& prop) {
  switch (prop.Channel()) {
    case TPropChannel::Ordinal:
      return prop.Kind() == tkInt64 ? GetInt64Prop(instance, prop) : GetOrdProp(instance, prop);
    case TPropChannel::Float:
      return GetFloatProp(instance, prop);
    default:
      return GetStrProp(instance, prop);
  }
}

void TObjectEntries::Add(const TPropInfo& prop, TPropValue value) {
  // A second value for the same descriptor is ignored, so the first one recorded wins.
  if (Find(prop) == nullptr) FValues.emplace_back(&prop, std::move(value));
}

const TPropValue* TObjectEntries::Find(const TPropInfo& prop) const {
  for (const auto& [known, value] : FValues) {
    if (known == &prop) return &value;
  }
  return nullptr;
}

void TFreshEntries::Add(const TPropInfo& prop, std::u16string_view path, TPropValue value) {
  // The prefix is the path with the property name cut off its end. For example, "Pointer.Visible"
  // with name "Visible" gives "Pointer.", and a bare "Visible" gives the empty prefix.
  const std::u16string_view prefix = path.substr(0, path.size() - prop.Name.size());
  auto found = FByPrefix.find(prefix);
  if (found == FByPrefix.end())
    found = FByPrefix.emplace(std::u16string(prefix), TObjectEntries()).first;
  found->second.Add(prop, std::move(value));
}

const TObjectEntries* TFreshEntries::Under(std::u16string_view prefix) const {
  const auto found = FByPrefix.find(prefix);
  return found == FByPrefix.end() ? nullptr : &found->second;
}

// Results are held by unique_ptr, so the returned reference stays valid when the map rehashes;
// nothing here ever erases an entry.
const TFreshEntries& FreshObjectEntries(const TClassInfo& info) {
  static std::mutex lock;
  static std::unordered_map<const TClassInfo*, std::unique_ptr<TFreshEntries>> known;
  {
    std::lock_guard guard(lock);
    if (const auto found = known.find(&info); found != known.end()) return *found->second;
  }
  // Made outside the lock, so that other threads' writing does not wait for
  // it. Two threads working out one class keep the first result.
  std::unique_ptr<TFreshEntries> entries = EntriesOfANewObject(info);
  std::lock_guard guard(lock);
  // emplace leaves an existing entry in place, so a thread that loses the race discards its own
  // result and returns the winner's.
  return *known.emplace(&info, std::move(entries)).first->second;
}

}  // namespace kel
