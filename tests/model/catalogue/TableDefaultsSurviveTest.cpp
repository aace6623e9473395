// A value set back to its table default survives writing and reading, for
// every value that a new object of a registered class holds apart from its
// table default: the object is written and read back into a new object,
// which must then hold the table default too, not its constructor's value.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/catalogue/LosslessClass.h"
#include "model/catalogue/Registration.h"
#include "persist/ClassRegistry.h"
#include "persist/Collection.h"
#include "persist/Component.h"
#include "persist/Descriptors.h"
#include "persist/Exceptions.h"
#include "persist/Unicode.h"
#include "tests/model/PropertyText.h"

namespace kel {
namespace {

// A value property reached from an object through its sub-objects.
struct TValueEntry {
  TPersistent* Holder;
  const TPropInfo* Prop;
  std::u16string Path;
};

// Sub-objects that are written are followed; components of their own
// (references) and collections (items of their own) are not.
void CollectValueEntries(TPersistent& object,
                         const std::u16string& prefix,
                         std::vector<TValueEntry>& entries) {
  for (const TPropInfo* prop : ListPublishedProperties(object.ClassInfo())) {
    if (prop == nullptr) break;
    if (!prop->HasGetProc()) continue;
    if (prop->Kind() == tkClass) {
      if (!PropertyIsStored(object, *prop)) continue;
      TPersistent* value = GetObjectProp(object, *prop);
      const auto* component = dynamic_cast<TComponent*>(value);
      const bool subObject =
          component == nullptr || component->ComponentStyle().Contains(csSubComponent);
      if (value != nullptr && subObject && dynamic_cast<TCollection*>(value) == nullptr) {
        CollectValueEntries(*value, prefix + prop->Name + u".", entries);
      }
    } else if (prop->Kind() != tkMethod && prop->HasSetProc()) {
      entries.push_back({&object, prop, prefix + prop->Name});
    }
  }
}

// A value as text, and the table default of its property ("" when it has
// none).
std::string ValueText(TPersistent& holder, const TPropInfo& prop) {
  switch (prop.Channel()) {
    case TPropChannel::Ordinal:
      return std::to_string(prop.Kind() == tkInt64
                                ? GetInt64Prop(holder, prop)
                                : static_cast<int32_t>(GetOrdProp(holder, prop)));
    case TPropChannel::Float:
      return std::to_string(GetFloatProp(holder, prop));
    default:
      return "'" + Utf16ToUtf8(GetStrProp(holder, prop)) + "'";
  }
}
// The default to set back: the table default, or, for a Boolean that a new
// object writes against a default it remembers, the other value. "" when
// there is none.
std::string DefaultText(TPersistent& holder, const TPropInfo& prop) {
  switch (prop.Channel()) {
    case TPropChannel::Ordinal:
      if (prop.Default != kNoDefault) return std::to_string(prop.Default);
      if (prop.PropType->Name == u"Boolean" && prop.Stored.RemembersDefault &&
          PropertyIsStored(holder, prop)) {
        return std::to_string(1 - GetOrdProp(holder, prop));
      }
      return "";
    case TPropChannel::Float:
      return std::to_string(0.0);
    default:
      return "''";
  }
}
void SetDefault(TPersistent& holder, const TPropInfo& prop, const std::string& text) {
  switch (prop.Channel()) {
    case TPropChannel::Ordinal:
      if (prop.Kind() == tkInt64) {
        SetInt64Prop(holder, prop, std::stoll(text));
      } else {
        SetOrdProp(holder, prop, std::stoll(text));
      }
      break;
    case TPropChannel::Float:
      SetFloatProp(holder, prop, 0);
      break;
    default:
      SetStrProp(holder, prop, u"");
  }
}

// The entry of that path in object.
TValueEntry EntryAt(TPersistent& object, const std::u16string& path) {
  std::vector<TValueEntry> entries;
  CollectValueEntries(object, u"", entries);
  for (const TValueEntry& entry : entries) {
    if (entry.Path == path) return entry;
  }
  ADD_FAILURE() << "no entry " << Utf16ToUtf8(path);
  return entries.front();
}

// New objects of a class, as the catalogue's test of new objects makes them.
struct TNewObject {
  std::unique_ptr<TCollection> Collection;
  std::unique_ptr<TPersistent> Object;
};
TNewObject MakeNew(const TClassInfo& info) {
  TNewObject made;
  if (info.CreateComponent != nullptr) {
    made.Object.reset(info.CreateComponent(nullptr));
  } else {
    made.Collection = std::make_unique<TCollection>(info);
    made.Object = info.CreateItem(made.Collection.get());
  }
  return made;
}

TEST(TableDefaultsSurviveTest, EveryValueANewObjectHoldsApartFromItsDefaultCanBeSetBack) {
  RegisterModelClasses();
  int checked = 0;
  for (const TClassInfo* info : RegisteredClasses()) {
    if (info->CreateComponent == nullptr && info->CreateItem == nullptr) continue;
    // A class made on a modelled base has its base's table and constructor.
    if (IsLosslessClass(*info)) continue;
    TNewObject fresh = MakeNew(*info);
    std::vector<TValueEntry> entries;
    CollectValueEntries(*fresh.Object, u"", entries);
    for (const TValueEntry& entry : entries) {
      const std::string tableDefault = DefaultText(*entry.Holder, *entry.Prop);
      if (tableDefault.empty() || ValueText(*entry.Holder, *entry.Prop) == tableDefault) continue;
      SCOPED_TRACE(Utf16ToUtf8(info->ClassName) + " " + Utf16ToUtf8(entry.Path));
      TNewObject changed = MakeNew(*info);
      const TValueEntry set = EntryAt(*changed.Object, entry.Path);
      try {
        SetDefault(*set.Holder, *set.Prop, tableDefault);
      } catch (const Exception&) {
        continue;  // a setter that refuses the default has nothing to lose
      }
      // A setter that keeps its own value has nothing to lose, and a value
      // that the property's own stored rule leaves out is meant to go.
      if (ValueText(*set.Holder, *set.Prop) != tableDefault) continue;
      if (!set.Prop->Stored.RemembersDefault && !PropertyIsStored(*set.Holder, *set.Prop)) continue;
      TNewObject reloaded = MakeNew(*info);
      test::LoadProperties(*reloaded.Object, test::PropertiesText(*changed.Object));
      const TValueEntry read = EntryAt(*reloaded.Object, entry.Path);
      EXPECT_EQ(ValueText(*read.Holder, *read.Prop), tableDefault);
      ++checked;
    }
  }
  // Constructors do set values away from their table defaults: the test is
  // not empty.
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace kel
