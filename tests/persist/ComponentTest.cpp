/*
 * Tests for component naming, lookup and ownership, for polymorphic Assign, for collection item
 * bookkeeping, for string-list change batching, and for the two freeing helpers. Children are
 * created with new under an owner and never deleted by the test, so each test depends on the owner
 * destroying what it holds. Three small subclasses record what the tests cannot see directly.
 * TCounted counts destructions, TWatchedCollection counts Update calls and TNotedOwner records
 * removal notifications. Error cases catch one exception type and compare its message text
 * exactly; FAIL is reached only if nothing was thrown.
 */
#include <gtest/gtest.h>

#include "persist/Exceptions.h"
#include "persist/Unicode.h"
#include "tests/persist/TestModel.h"

namespace kel::testmodel {
namespace {

// Each UTF-8 name is converted to UTF-16 before the check. The table expects an empty name to be
// valid and a leading digit, ASCII or not, to be refused. Letters and digits beyond ASCII are
// accepted after the first character, while a hyphen, space or dot is refused. The last case puts
// a letter that becomes a surrogate pair in UTF-16 at the start of the name.
TEST(Component, NamesAreIdentifiersInTheUnicodeSense) {
  struct Case {
    const char* name;  // UTF-8
    bool valid;
  } cases[] = {
      {"", true},      {"_x", true},   {"Series1", true}, {"a_1_b", true},
      {"Größe", true}, {"名前", true}, {"x٣", true},  // Arabic-Indic digit
      {"1abc", false}, {"٣x", false},  {"a-b", false},    {"a b", false},
      {"a.b", false},  {"𝒜x", true},  // a letter outside the BMP
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidIdentifier(Utf8ToUtf16(c.name)), c.valid);
  }
}

// The refused name must leave the earlier name in place, so a failed SetName has no partial
// effect.
TEST(Component, AnInvalidNameIsRefusedAndTheOldOneKept) {
  TComponent component(nullptr);
  component.SetName(u"Good");
  try {
    component.SetName(u"1bad");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "''1bad'' is not a valid component name");
  }
  EXPECT_EQ(component.Name(), u"Good");
}

// Uniqueness among siblings ignores ASCII case, so "SERIES1" collides with "Series1". After the
// throw, second is still unnamed.
TEST(Component, SiblingsCannotShareANameInAnyAsciiCase) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName(u"Series1");
  try {
    second->SetName(u"SERIES1");
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named SERIES1 already exists");
  }
  EXPECT_EQ(second->Name(), u"");
  first->SetName(u"series1");  // its own name in another case: no sibling check
  EXPECT_EQ(first->Name(), u"series1");
}

// Lookup ignores case, and an empty name matches nothing. The test checks that the owner's lookup
// stays correct after a rename, a removal, a reinsertion and a direct delete of a child.
TEST(Component, FindComponentFollowsRenamesInsertionsAndRemovals) {
  TComponent owner(nullptr);
  EXPECT_EQ(owner.FindComponent(u"A"), nullptr);
  auto* a = new TComponent(&owner);
  a->SetName(u"A");
  EXPECT_EQ(owner.FindComponent(u"a"), a);  // builds the sorted list
  EXPECT_EQ(owner.FindComponent(u""), nullptr);
  auto* b = new TComponent(&owner);
  b->SetName(u"B");
  EXPECT_EQ(owner.FindComponent(u"B"), b);
  a->SetName(u"C");
  EXPECT_EQ(owner.FindComponent(u"A"), nullptr);
  EXPECT_EQ(owner.FindComponent(u"C"), a);
  // RemoveComponent hands ownership back as a unique_ptr and clears Owner. InsertComponent takes
  // that ownership again.
  std::unique_ptr<TComponent> removed = owner.RemoveComponent(b);
  EXPECT_EQ(removed.get(), b);
  EXPECT_EQ(b->Owner(), nullptr);
  EXPECT_EQ(owner.FindComponent(u"B"), nullptr);
  owner.InsertComponent(std::move(removed));
  EXPECT_EQ(owner.FindComponent(u"B"), b);
  delete a;  // leaves its owner's lists
  EXPECT_EQ(owner.FindComponent(u"C"), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

// Counts destructions, to show that owners destroy what they own.
class TCounted : public TComponent {
  KEL_CLASS(TCounted, TComponent)

 public:
  // Only a reference to the counter is kept, so the counter must outlive the object.
  TCounted(TComponent* owner, int& destroyed) : TComponent(owner), FDestroyed(destroyed) {}
  ~TCounted() override { ++FDestroyed; }

 private:
  int& FDestroyed;
};
KEL_PROPERTIES(TCounted)

TEST(Component, AnOwnerDestroysItsComponents) {
  // The counter is declared outside the block so it can still be read after the owner is
  // destroyed.
  int destroyed = 0;
  {
    TComponent owner(nullptr);
    auto* child = new TCounted(&owner, destroyed);
    // The grandchild is owned by child, not by owner, so each ComponentCount counts only direct
    // components.
    new TCounted(child, destroyed);
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(child->ComponentCount(), 1);
  }
  // Both objects were destroyed, so destruction goes through nested ownership: owner destroys
  // child, and child destroys the grandchild.
  EXPECT_EQ(destroyed, 2);
}

// Assign throws EConvertError naming both classes, and a null source is reported as "nil". The
// checks run in both directions between a pen and a root.
TEST(Component, AssignFromNothingOrAnUnknownClassRaises) {
  TTestPen pen;
  TTestRoot root(nullptr);
  struct Case {
    const TPersistent* source;
    TPersistent* destination;
    const char* message;
  } cases[] = {
      {nullptr, &pen, "Cannot assign a nil to a TTestPen"},
      {&root, &pen, "Cannot assign a TTestRoot to a TTestPen"},
      {&pen, &root, "Cannot assign a TTestPen to a TTestRoot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.destination->Assign(c.source);
      FAIL();
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  TTestWhitePen white;
  pen.Assign(&white);  // a class the pen knows
  EXPECT_EQ(pen.FColor, clWhite);
}

// A collection that records the changes it is told about.
class TWatchedCollection : public TCollection {
  KEL_CLASS(TWatchedCollection, TCollection)

 public:
  // The collection is bound to TTestItem's class info, and items of any other class are refused,
  // as AnItemOfAnotherClassIsRefused shows.
  TWatchedCollection() : TCollection(TTestItem::StaticClassInfo()) {}
  int Updates = 0;

 protected:
  void Update(TCollectionItem*) override { ++Updates; }
};
KEL_PROPERTIES(TWatchedCollection)

TEST(Collection, ItemsGetIdsAndChangesWaitForTheOutermostEndUpdate) {
  TWatchedCollection items;
  auto* first = items.Add();
  auto* second = items.Add();
  EXPECT_EQ(first->ID(), 0);
  EXPECT_EQ(second->ID(), 1);
  EXPECT_EQ(second->Index(), 1);
  // Each Add outside an update counts as one Update, so two Adds give 2.
  EXPECT_EQ(items.Updates, 2);
  items.BeginUpdate();
  items.BeginUpdate();
  items.Add();
  // The inner EndUpdate still leaves one level open, so no Update fires yet.
  items.EndUpdate();
  EXPECT_EQ(items.Updates, 2);
  items.EndUpdate();
  // Only the outermost EndUpdate reports the batch, as a single Update: 2 becomes 3.
  EXPECT_EQ(items.Updates, 3);
  second->SetIndex(0);
  EXPECT_EQ(items.Items(0), second);
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
  EXPECT_EQ(items.Add()->ID(), 3);  // identifiers are never reused
}

TEST(Collection, AnItemOfAnotherClassIsRefused) {
  TWatchedCollection items;
  try {
    // A plain TCollectionItem is not the collection's item class, so it is refused with EListError
    // and nothing is added.
    items.InsertItem(std::make_unique<TCollectionItem>(&items));
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Invalid property value");
  }
  EXPECT_EQ(items.Count(), 0);
}

TEST(Collection, AssignCopiesTheItems) {
  TWatchedCollection source;
  source.Add<TTestItem>()->FCaption = u"a";
  TWatchedCollection copy;
  copy.Add();
  copy.Add();
  // Assign replaces the two existing items with one copy of source's item instead of appending to
  // them.
  copy.Assign(&source);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(static_cast<TTestItem*>(copy.Items(0))->FCaption, u"a");
}

TEST(StringList, ChangesAreReportedOncePerUpdate) {
  TStringList lines;
  int changes = 0;
  // OnChange fires once for each Add outside an update and once for each batch, so three Adds give
  // 2 calls. IndexOf ignores case, and Get(3) on three strings throws.
  lines.OnChange = [&](TStringList&) { ++changes; };
  lines.Add(u"a");
  EXPECT_EQ(changes, 1);
  lines.BeginUpdate();
  lines.Add(u"b");
  lines.Add(u"c");
  lines.EndUpdate();
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(lines.IndexOf(u"B"), 1);
  EXPECT_THROW(lines.Get(3), EListError);
  TStringList copy;
  copy.Assign(&lines);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy[2], u"c");
}

// An owner that notes the class of each component that leaves it.
class TNotedOwner : public TComponent {
 public:
  using TComponent::TComponent;
  std::vector<std::u16string> FRemoved;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    // Only removals are recorded, and the class name is taken while the component is still alive.
    if (operation == opRemove) FRemoved.push_back(component->ClassName());
  }
};

TEST(Component, FreeComponentHasTheOwnerLetItGoWhole) {
  TNotedOwner owner(nullptr);
  auto* series = new TTestSeries(&owner);
  FreeComponent(series);
  EXPECT_EQ(owner.ComponentCount(), 0);
  // Told while the component is still a series, not a half-destroyed one.
  EXPECT_EQ(owner.FRemoved, std::vector<std::u16string>{u"TTestSeries"});
  // Without an owner, no notification is expected; FreeComponent(nullptr) must simply return.
  FreeComponent(new TTestSeries(nullptr));  // without owner it frees itself
  FreeComponent(nullptr);
}

TEST(Component, FreeListedComponentsDetachesEachThenFreesItLastFirst) {
  TNotedOwner owner(nullptr);
  std::vector<TComponent*> list{new TTestSeries(&owner), new TTestTool(&owner)};
  std::vector<size_t> listedWhenDetached;
  // The first callback yields the next component, or nullptr to stop. The second callback is
  // handed each component to take off the list. The expectations show the last component handled
  // first, with the list still holding 2 and then 1 entries at the time each one is detached.
  FreeListedComponents([&]() -> TComponent* { return list.empty() ? nullptr : list.back(); },
                       [&](TComponent* component) {
                         EXPECT_EQ(component, list.back());
                         listedWhenDetached.push_back(list.size());
                         list.pop_back();
                       });
  EXPECT_EQ(listedWhenDetached, (std::vector<size_t>{2, 1}));
  EXPECT_EQ(owner.FRemoved, (std::vector<std::u16string>{u"TTestTool", u"TTestSeries"}));
  EXPECT_EQ(owner.ComponentCount(), 0);
}

}  // namespace
}  // namespace kel::testmodel
