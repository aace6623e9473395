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

void TFreshEntries::Add(const TPropInfo& prop, std::u16string path, TPropValue value) {
  FByProp[&prop].push_back({std::move(path), std::move(value)});
}

const TPropValue* TFreshEntries::Find(const TPropInfo& prop, std::u16string_view prefix) const {
  const auto found = FByProp.find(&prop);
  if (found == FByProp.end()) return nullptr;
  for (const TEntry& entry : found->second) {
    if (entry.Path.size() == prefix.size() + prop.Name.size() &&
        std::u16string_view(entry.Path).starts_with(prefix)) {
      return &entry.Value;
    }
  }
  return nullptr;
}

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
  return *known.emplace(&info, std::move(entries)).first->second;
}

}  // namespace kel
