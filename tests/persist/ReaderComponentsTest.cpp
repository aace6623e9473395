/*
 * Tests for reading component streams: entries and sub-object paths, routed versus unrouted
 * errors, child records, references resolved after the record, nesting limits, root names,
 * collections, event handlers and concurrent loads. Most tests write the text form, convert it
 * with FromText and read it with ReadRoot, which collects routed errors and dropped descriptions.
 * Other tests build the byte stream entry by entry with TWriter to control its exact layout.
 * Before each test, the fixture registers the test classes so records can name them, and it clears
 * the load-finished log so the log holds only the current test's calls.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "persist/ClassRegistry.h"
#include "persist/Exceptions.h"
#include "tests/persist/ComponentStreams.h"
#include "tests/persist/TestModel.h"

namespace kel::testmodel {
namespace {

using test::FromText;
using test::ReadRoot;
using Strings = std::vector<std::string>;

class ReaderComponents : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    LoadFinishedLog().clear();
  }
  // Reads the text form into root, collecting the routed errors.
  Strings Read(const std::string& text, bool tolerant = true) {
    // Only the routed errors are returned; tests that need the dropped list call ReadRoot
    // directly.
    return ReadRoot(root, FromText(text), tolerant).errors;
  }

  // A record of the root class with the given entries and children.
  static std::string Root(const std::string& body) { return "object TTestRoot\n" + body + "end\n"; }

  // One unowned root serves the whole test. Reading into it again adds to what earlier reads left,
  // as CollectionValues relies on.
  TTestRoot root{nullptr};
};

// One entry is given for each value kind the root handles. Dotted names such as Pen.Color and
// Border.Glow reach into sub-objects, and the test expects a pen to exist after Pen.Color is read.
TEST_F(ReaderComponents, EntriesReachSubObjectsThroughTheirGetters) {
  EXPECT_EQ(Read(Root("Caption = 'Hi'\n"
                      "Shape = tsTriangle\n"
                      "Styles = [tyItalic]\n"
                      "Ratio = 2.5\n"
                      "Count = 3\n"
                      "Big = 5000000000\n"
                      "Letter = 'z'\n"
                      "Cursor = crHandPoint\n"
                      "Charset = 77\n"
                      "Flagged = True\n"
                      "MarginTop = 6\n"
                      "Pen.Color = clRed\n"
                      "Border.Glow = 1.25\n"
                      "Lines.Strings = ('a' 'b')\n"
                      "Left = 7\n"
                      "Top = 8\n"
                      "Blob = {0A0B}\n")),
            Strings{});
  EXPECT_EQ(root.FCaption, u"Hi");
  EXPECT_EQ(root.FShape, tsTriangle);
  EXPECT_EQ(root.FStyles, TTestStyles{tyItalic});
  EXPECT_EQ(root.FRatio, 2.5);
  EXPECT_EQ(root.FCount, 3);
  // 5000000000 does not fit in 32 bits, so the value must be read and stored as 64-bit.
  EXPECT_EQ(root.FBig, 5000000000);
  EXPECT_EQ(root.FLetter, u'z');
  EXPECT_EQ(root.FCursor, crHandPoint);
  EXPECT_EQ(root.FCharset, MAC_CHARSET);
  EXPECT_TRUE(root.FFlagged);
  EXPECT_EQ(root.FMargins[1], 6);
  ASSERT_TRUE(root.HasPen());
  EXPECT_EQ(root.GetPen()->FColor, clRed);
  EXPECT_EQ(root.Border()->FGlow, 1.25);
  EXPECT_EQ(root.Lines()->Count(), 2);
  EXPECT_EQ(root.Lines()->Get(1), u"b");
  // Left and Top are packed into DesignInfo, with Left in the low 16 bits and Top in the high 16
  // bits: 7 | (8 << 16) = 524295.
  EXPECT_EQ(root.DesignInfo(), 7 | (8 << 16));
  EXPECT_EQ(root.FBlob, (std::vector<uint8_t>{0x0A, 0x0B}));
}

TEST_F(ReaderComponents, ALegacyEntryIsReadThroughDefineProperties) {
  // OldCaption is not a property of the root, yet it still sets FCaption, so the entry reaches the
  // root through DefineProperties.
  EXPECT_EQ(Read(Root("OldCaption = 'From old files'\n")), Strings{});
  EXPECT_EQ(root.FCaption, u"From old files");
}

// Every case gives a message of the form "Error reading <object>.<entry>: <reason>". The
// type-mismatch cases show that the whole value is skipped, however long it is.
TEST_F(ReaderComponents, RoutedEntryErrorsAreWrappedAndReadingGoesOn) {
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {"Foo = 1", "Error reading TTestRoot.Foo: Property Foo does not exist"},
      {"Pen.Foo = 1", "Error reading TTestRoot.Pen.Foo: Property Foo does not exist"},
      {"Nope.Color = 1", "Error reading TTestRoot.Nope.Color: Property Nope.Color does not exist"},
      {"Caption.Color = 1", "Error reading TTestRoot.Caption.Color: Invalid property path"},
      {"Count = True", "Error reading TTestRoot.Count: Invalid property value"},
      {"Ratio = False", "Error reading TTestRoot.Ratio: Invalid property value"},
      {"Caption = nil", "Error reading TTestRoot.Caption: Invalid property value"},
      {"Shape = tsHexagon", "Error reading TTestRoot.Shape: Invalid property value"},
      {"Styles = [tyBold, tyWavy]", "Error reading TTestRoot.Styles: Invalid property value"},
      {"Cursor = crNope", "Error reading TTestRoot.Cursor: Invalid property value"},
      {"PlainInt = clRed", "Error reading TTestRoot.PlainInt: Invalid property value"},
      {"Letter = 'xy'", "Error reading TTestRoot.Letter: Invalid property value"},
      {"Count = -1", "Error reading TTestRoot.Count: Count must not be negative"},
      {"OnChange = Missing", "Error reading TTestRoot.OnChange: Invalid property value"},
      {"Pen = <>", "Error reading TTestRoot.Pen: Invalid property value"},
      {"Blob = 5", "Error reading TTestRoot.Blob: Invalid property value"},
      {"Blob = {EE01}", "Error reading TTestRoot.Blob: Bad blob"},
      // Values of a type the property does not take are skipped whole, bytes
      // after the tag included.
      {"Flagged = 'yes'", "Error reading TTestRoot.Flagged: Invalid property value"},
      {"Flagged = 5", "Error reading TTestRoot.Flagged: Invalid property value"},
      {"Flagged = 1.5", "Error reading TTestRoot.Flagged: Invalid property value"},
      {"Shape = ('tsTriangle' 7)", "Error reading TTestRoot.Shape: Invalid property value"},
      {"Count = 'seven'", "Error reading TTestRoot.Count: Invalid property value"},
      {"Count = 1.5", "Error reading TTestRoot.Count: Invalid property value"},
      {"Count = <\n item\n Tag = 1\n end>",
       "Error reading TTestRoot.Count: Invalid property value"},
      {"Big = 'x'", "Error reading TTestRoot.Big: Invalid property value"},
      {"Ratio = 'x'", "Error reading TTestRoot.Ratio: Invalid property value"},
      {"Ratio = {0102}", "Error reading TTestRoot.Ratio: Invalid property value"},
      {"Caption = 5", "Error reading TTestRoot.Caption: Invalid property value"},
      {"Caption = [tyBold]", "Error reading TTestRoot.Caption: Invalid property value"},
      {"Letter = 1.5", "Error reading TTestRoot.Letter: Invalid property value"},
      {"Styles = 5", "Error reading TTestRoot.Styles: Invalid property value"},
      {"Styles = 'tyBold'", "Error reading TTestRoot.Styles: Invalid property value"},
      {"Pen = 5", "Error reading TTestRoot.Pen: Invalid property value"},
      {"OnChange = 'Missing'", "Error reading TTestRoot.OnChange: Invalid property value"},
      {"ReadOnlyCount = 5", "Error reading TTestRoot.ReadOnlyCount: Property is read-only"},
      {"ReadOnlyCount = 'a long text'",
       "Error reading TTestRoot.ReadOnlyCount: Property is read-only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    TTestRoot fresh(nullptr);
    // Each bad entry is followed by a good entry and a child record. Exactly one routed error and
    // an intact Caption and Series1 show that the reader got back in step after the bad value.
    const auto result = ReadRoot(
        fresh, FromText(Root(std::string(c.entry) + "\nCaption = 'after'\n"
                                                    "object Series1: TTestSeries\nend\n")));
    EXPECT_EQ(result.errors, Strings{c.message});
    EXPECT_EQ(fresh.FCaption, u"after");
    ASSERT_EQ(fresh.ComponentCount(), 1);
    EXPECT_EQ(fresh.Components(0)->Name(), u"Series1");
  }
}

TEST_F(ReaderComponents, TheMessageNamesANamedObjectByItsName) {
  // Once the root record has a name, the message uses that name in place of the class name.
  EXPECT_EQ(Read("object Chart1: TTestRoot\nFoo = 1\nend\n"),
            Strings{"Error reading Chart1.Foo: Property Foo does not exist"});
}

TEST_F(ReaderComponents, AReadOnlyPropertysValueIsSkippedEvenWhenItLooksLikeAnEntry) {
  // The entry name "ReadOnlyCount" is followed by the value 'Count' and then
  // the entry Count = 9: the value is not read as an entry.
  TMemoryStream stream;
  {
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteSignature();
    w.WriteUTF8Str(u"TTestRoot");
    w.WriteUTF8Str(u"");
    // The string value 'Count' is written right after the entry name. If the reader took it as an
    // entry name instead of skipping it by its tag, the following Count = 9 would be misread.
    w.WriteUTF8Str(u"ReadOnlyCount");
    w.WriteString(u"Count");
    w.WriteUTF8Str(u"Count");
    w.WriteInteger(9);
    w.WriteListEnd();
    w.WriteListEnd();
  }
  const auto result = ReadRoot(root, stream.TakeBytes());
  EXPECT_EQ(result.errors, Strings{"Error reading TTestRoot.ReadOnlyCount: Property is read-only"});
  // The entry after the skipped value is still applied.
  EXPECT_EQ(root.FCount, 9);
}

TEST_F(ReaderComponents, ErrorsInsideADefinerAreNotRouted) {
  try {
    // The same routed reader is used, but an error raised while a definer reads its value escapes
    // as EReadError instead of going to OnError.
    Read(Root("OldCaption = 5\n"));
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Error reading TTestRoot.OldCaption: Invalid property value");
  }
}

TEST_F(ReaderComponents, EntriesNestedInADefinerLeaveItsLaterErrorsUnrouted) {
  TMemoryStream stream;
  {
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteSignature();
    w.WriteUTF8Str(u"TTestRoot");
    w.WriteUTF8Str(u"");
    w.WriteUTF8Str(u"PenEntries");
    // The definer's value is a nested entry list. WriteListEnd then closes that list, the root's
    // entries and the root's child list, in that order.
    w.WriteListBegin();
    w.WriteUTF8Str(u"Width");
    w.WriteInteger(99);
    w.WriteListEnd();
    w.WriteListEnd();
    w.WriteListEnd();
  }
  try {
    ReadRoot(root, stream.TakeBytes());
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Error reading TTestRoot.PenEntries: Too wide");
  }
  // The nested Width entry was applied before the definer raised "Too wide", so the work done
  // before the throw is kept.
  EXPECT_EQ(root.GetPen()->FWidth, 99);
}

TEST_F(ReaderComponents, WithoutTheErrorRouteTheFirstErrorEndsTheRead) {
  try {
    // With tolerant false, the handler leaves handled false, so the first error propagates.
    Read(Root("Foo = 1\n"), false);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Error reading TTestRoot.Foo: Property Foo does not exist");
  }
}

// A root record holding child records given as (class, name) pairs, each
// with a Tag entry and one unnamed nested child of its own (owned by the root).
std::vector<uint8_t> RootWithChildren(
    const std::vector<std::pair<std::u16string, std::u16string>>& children) {
  TMemoryStream stream;
  {
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteSignature();
    w.WriteUTF8Str(u"TTestRoot");
    w.WriteUTF8Str(u"");
    // The root's entry list closes empty, so every record after it is a child.
    w.WriteListEnd();
    for (const auto& [className, name] : children) {
      w.WriteUTF8Str(className);
      w.WriteUTF8Str(name);
      w.WriteUTF8Str(u"Tag");
      w.WriteInteger(1);
      // Each child's entries end after Tag. The unnamed nested TTestSeries then gets empty entries
      // and an empty child list, and the final WriteListEnd closes the outer child's own child
      // list.
      w.WriteListEnd();
      w.WriteUTF8Str(u"TTestSeries");
      w.WriteUTF8Str(u"");
      w.WriteListEnd();
      w.WriteListEnd();
      w.WriteListEnd();
    }
    // This closes the root's child list.
    w.WriteListEnd();
  }
  return stream.TakeBytes();
}

TEST_F(ReaderComponents, BadChildRecordsAreSkippedWhole) {
  const auto result = ReadRoot(root, RootWithChildren({{u"TTestSeries", u"Series1"},
                                                       {u"TUnknownThing", u"X"},
                                                       {u"TTestBroken", u"B"},
                                                       {u"TTestSeries", u"Series1"},
                                                       {u"TTestSeries", u"1abc"},
                                                       {u"TTestTool", u"Tool1"}}));
  // Errors are expected in record order. The second Series1 collides with the first, and "1abc"
  // fails the name check.
  EXPECT_EQ(result.errors, (Strings{"Class TUnknownThing not found", "Broken on purpose",
                                    "A component named Series1 already exists",
                                    "''1abc'' is not a valid component name"}));
  // Nothing of the skipped records was created, not even their nested children.
  ASSERT_EQ(root.ComponentCount(), 4);
  EXPECT_EQ(root.Components(0)->Name(), u"Series1");
  EXPECT_EQ(root.Components(1)->Name(), u"");
  EXPECT_EQ(root.Components(2)->Name(), u"Tool1");
  EXPECT_EQ(root.Components(2)->Tag(), 1);
}

TEST_F(ReaderComponents, AnErrorInAChildsBodyDestroysTheChildAndEndsTheRead) {
  // With tolerant false, the error inside Series2's body ends the read and Series2 is not kept;
  // Series1, already finished, stays.
  EXPECT_THROW(Read(Root("object Series1: TTestSeries\nend\n"
                         "object Series2: TTestSeries\n  Foo = 1\nend\n"),
                    false),
               EReadError);
  ASSERT_EQ(root.ComponentCount(), 1);
  EXPECT_EQ(root.Components(0)->Name(), u"Series1");
}

// A root record with `depth` records in all, each child inside the one
// before it.
std::vector<uint8_t> NestedRecords(int depth) {
  TMemoryStream stream;
  {
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteSignature();
    w.WriteUTF8Str(u"TTestRoot");
    w.WriteUTF8Str(u"");
    // Each level writes a class, an empty name and an empty entry list and then leaves its child
    // list open. The final loop closes all depth child lists; for example, depth 3 yields the root
    // plus two nested series.
    w.WriteListEnd();
    for (int level = 1; level < depth; ++level) {
      w.WriteUTF8Str(u"TTestSeries");
      w.WriteUTF8Str(u"");
      w.WriteListEnd();
    }
    for (int level = 0; level < depth; ++level) w.WriteListEnd();
  }
  return stream.TakeBytes();
}

TEST_F(ReaderComponents, NestingDeeperThanTheTextFormAllowsEndsTheRead) {
  // Exactly kMaxStreamNesting levels is accepted. All nested records end up owned by the root, so
  // the root has kMaxStreamNesting - 1 components.
  EXPECT_EQ(ReadRoot(root, NestedRecords(kMaxStreamNesting)).errors, Strings{});
  EXPECT_EQ(root.ComponentCount(), kMaxStreamNesting - 1);
  // Not routed: the tolerant reader stops too, however deep the stream goes.
  for (const int depth : {kMaxStreamNesting + 1, 30000}) {
    SCOPED_TRACE(depth);
    TTestRoot deep{nullptr};
    try {
      ReadRoot(deep, NestedRecords(depth));
      ADD_FAILURE() << "read without error";
    } catch (const EReadError& error) {
      EXPECT_STREQ(error.what(), "Nesting too deep");
    }
    // A read that fails on nesting keeps none of the children it had started.
    EXPECT_EQ(deep.ComponentCount(), 0);
  }
}

TEST_F(ReaderComponents, ReferencesAreResolvedAfterTheWholeRecord) {
  // Master names Series2 before its record is read, and this still works only because references
  // are resolved once the whole root record is done. As in ComponentPaths, Series2.Owner is
  // expected to resolve to Series2 itself.
  EXPECT_EQ(Read(Root("Master = Series2\n"  // a child read later
                      "object Series1: TTestSeries\n  Source = Series2.Owner\nend\n"
                      "object Series2: TTestSeries\n  Source = Nope\nend\n"
                      "object Tool1: TTestTool\n  Series = series1\nend\n")),
            Strings{});
  auto* series1 = static_cast<TTestSeries*>(root.FindComponent(u"Series1"));
  auto* series2 = static_cast<TTestSeries*>(root.FindComponent(u"Series2"));
  EXPECT_EQ(root.FMaster, series2);
  EXPECT_EQ(series1->FSource, series2);
  EXPECT_EQ(series2->FSource, nullptr);  // an unknown plain name clears the property
  // The lowercase "series1" still resolves, so reference names are matched ignoring case.
  EXPECT_EQ(static_cast<TTestTool*>(root.FindComponent(u"Tool1"))->FSeries, series1);
}

TEST_F(ReaderComponents, WhatReadingLeavesOutIsDescribedWithItsObject) {
  const struct {
    const char* body;
    const char* dropped;
  } cases[] = {
      {"Foo = 1\n", "Error reading TTestRoot.Foo: Property Foo does not exist"},
      {"object X: TUnknownThing\nend\n", "Error reading X: Class TUnknownThing not found"},
      {"object TUnknownThing\nend\n", "Class TUnknownThing not found"},
      {"object Series1: TTestSeries\n  Source = Nope\nend\n",
       "Error reading Series1.Source: Component Nope not found"},
      {"Master = Tool1\nobject Tool1: TTestTool\nend\n",
       "Error reading TTestRoot.Master: Invalid property value"},
      {"Master = Elsewhere.Series1\n",
       "Error reading TTestRoot.Master: Component Elsewhere.Series1 not found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    TTestRoot fresh(nullptr);
    EXPECT_EQ(ReadRoot(fresh, FromText(Root(c.body))).dropped, Strings{c.dropped});
  }
}

TEST_F(ReaderComponents, WithoutTheErrorRouteNothingIsDroppedButUnresolvedNames) {
  // With tolerant false nothing fails here, because an unresolved plain name is not an error; it
  // is still reported through OnDropped.
  const test::ReadResult result =
      ReadRoot(root, FromText(Root("object Series1: TTestSeries\n  Source = Nope\nend\n")), false);
  EXPECT_EQ(result.dropped, Strings{"Error reading Series1.Source: Component Nope not found"});
}

TEST_F(ReaderComponents, AReferenceToAComponentOfAnotherClassIsRouted) {
  // The routed message for a component of the wrong class has no "Error reading" prefix, and the
  // property stays null.
  EXPECT_EQ(Read(Root("Master = Tool1\nobject Tool1: TTestTool\nend\n")),
            Strings{"Invalid property value"});
  EXPECT_EQ(root.FMaster, nullptr);
}

TEST_F(ReaderComponents, ComponentPaths) {
  TComponent top(nullptr);
  auto* a = new TComponent(&top);
  a->SetName(u"A");
  auto* b = new TComponent(a);
  b->SetName(u"B");
  struct Case {
    const char16_t* path;
    TComponent* expected;
  } cases[] = {
      {u"A", a},       {u"a.b", b},       {u"A-B", b},    {u"A->B", b},    {u"Owner", &top},
      {u"A.owner", a}, {u"A.B.Owner", b}, {u"", nullptr}, {u"X", nullptr}, {u"A.X", nullptr},
  };
  for (const auto& c : cases) {
    // Each UTF-16 code unit is narrowed to one char, which is enough for these ASCII-only paths.
    SCOPED_TRACE(std::string(c.path, c.path + std::char_traits<char16_t>::length(c.path)));
    EXPECT_EQ(FindComponentByPath(&top, c.path), c.expected);
  }
}

TEST_F(ReaderComponents, ACrossRootReferenceIsSetWhenItsRootIsThere) {
  TTestRoot other(nullptr);
  other.SetName(u"Other");
  auto* series = new TTestSeries(&other);
  series->SetName(u"Series9");
  // The lookup callback maps only the first segment "Other" to the other root; Series9 is then
  // found inside it.
  const auto result = ReadRoot(
      root, FromText(Root("Master = Other.Series9\n")), true,
      [&](std::u16string_view name) -> TComponent* { return name == u"Other" ? &other : nullptr; });
  EXPECT_EQ(result.dropped, Strings{});
  EXPECT_EQ(root.FMaster, series);
}

TEST_F(ReaderComponents, ACrossRootReferenceWhoseSetterFailsIsReportedOnce) {
  TTestRoot other(nullptr);
  other.SetName(u"Other");
  (new TTestTool(&other))->SetName(u"Tool9");
  // The setter refuses a TTestTool, and that refusal appears exactly once among the routed errors.
  const auto result = ReadRoot(
      root, FromText(Root("Master = Other.Tool9\n")), true,
      [&](std::u16string_view name) -> TComponent* { return name == u"Other" ? &other : nullptr; });
  EXPECT_EQ(result.errors, Strings{"Invalid property value"});
  EXPECT_EQ(root.FMaster, nullptr);
}

TEST_F(ReaderComponents, ACrossRootReferenceGoesWithAnObjectDestroyedWhileReading) {
  // The second value of Items replaces the item that held the reference.
  const auto result =
      ReadRoot(root, FromText(Root("Items = <\n item\n Link = Elsewhere.Series1\n end>\n"
                                   "Items = <\n item\n end>\n")));
  EXPECT_EQ(result.dropped, Strings{});
  EXPECT_EQ(root.Items()->Count(), 1);
}

TEST_F(ReaderComponents, LoadsOnTwoThreadsRunSideBySide) {
  // The first load waits, in the middle of its record, for a whole second
  // load on another thread: nothing held across a read may keep that one out.
  std::promise<void> secondDone;
  std::future<void> secondFinished = secondDone.get_future();
  // waited starts as deferred, so the check fails if the hook never runs.
  std::future_status waited = std::future_status::deferred;
  std::thread second;
  TMemoryStream firstStream(FromText(Root("object Series1: TTestSeries\nend\n")));
  TReader first(firstStream, kDefaultFilerBufferSize);
  // OnSetName runs in the middle of Series1's record. It starts a whole second load on another
  // thread and blocks for up to 20 seconds until that load completes.
  first.OnSetName = [&](TReader&, TComponent&, std::u16string&) {
    second = std::thread([&] {
      TTestRoot other(nullptr);
      ReadRoot(other, FromText("object Other: TTestRoot\nend\n"));
      secondDone.set_value();
    });
    waited = secondFinished.wait_for(std::chrono::seconds(20));
  };
  first.ReadRootComponent(root);
  // The thread is joined only after the first read returns, and it must be joined before the
  // std::thread is destroyed.
  second.join();
  EXPECT_EQ(waited, std::future_status::ready);
}

TEST_F(ReaderComponents, LoadFinishedRunsOnTheRootFirstThenInFinishingOrder) {
  Read(
      "object Root1: TTestRoot\n"
      "object Series1: TTestSeries\nend\n"
      "object Tool1: TTestTool\nend\n"
      "end\n");
  // LoadFinished runs on the root first and then on the children in the order they finished.
  // Afterwards, neither the root nor its child is left with csLoading or csReading.
  EXPECT_EQ(LoadFinishedLog(), (std::vector<std::u16string>{u"Root1", u"Series1", u"Tool1"}));
  EXPECT_FALSE(root.ComponentState().Contains(csLoading));
  EXPECT_FALSE(root.ComponentState().Contains(csReading));
  EXPECT_FALSE(root.Components(0)->ComponentState().Contains(csLoading));
}

TEST_F(ReaderComponents, RootNames) {
  EXPECT_EQ(Read(Root("")), Strings{});
  EXPECT_EQ(root.Name(), u"");

  TComponent window(nullptr);
  TTestRoot second(nullptr);
  // The lookup reports that Form1 is already taken by another top-level component, so the read
  // root gets the name Form1_1. A record with no name leaves the root unnamed.
  ReadRoot(second, FromText("object Form1: TTestRoot\nend\n"), true,
           [&](std::u16string_view name) -> TComponent* {
             return name == u"Form1" ? &window : nullptr;
           });
  EXPECT_EQ(second.Name(), u"Form1_1");
}

TEST_F(ReaderComponents, RootNameErrorsAreNotRouted) {
  TComponent window(nullptr);
  (new TComponent(&window))->SetName(u"Chart1");
  auto* chart = new TTestRoot(&window);
  try {
    // The chart's owner already has a Chart1. That collision, and the invalid name "9lives" below,
    // throw EComponentError even though the reader is tolerant.
    ReadRoot(*chart, FromText("object Chart1: TTestRoot\nend\n"));
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "A component named Chart1 already exists");
  }
  TTestRoot loose(nullptr);
  TMemoryStream stream;
  {
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteSignature();
    w.WriteUTF8Str(u"TTestRoot");
    w.WriteUTF8Str(u"9lives");
    w.WriteListEnd();
    w.WriteListEnd();
  }
  try {
    ReadRoot(loose, stream.TakeBytes());
    FAIL();
  } catch (const EComponentError& e) {
    EXPECT_STREQ(e.what(), "''9lives'' is not a valid component name");
  }
}

TEST_F(ReaderComponents, TheRootsClassIsNotChecked) {
  // The record's class name does not match the root's class, yet the root is still filled from the
  // entries.
  EXPECT_EQ(Read("object TSomethingElse\nCaption = 'ok'\nend\n"), Strings{});
  EXPECT_EQ(root.FCaption, u"ok");
}

TEST_F(ReaderComponents, ANullRootIsCreatedFromTheRegisteredClass) {
  TMemoryStream stream(FromText("object Made: TTestRoot\nCount = 4\nend\n"));
  TReader reader(stream, kDefaultFilerBufferSize);
  // Without a root argument, the reader creates the root from the class named in the record and
  // hands it to the caller as a unique_ptr.
  std::unique_ptr<TComponent> made = reader.ReadRootComponent();
  auto* madeRoot = dynamic_cast<TTestRoot*>(made.get());
  ASSERT_NE(madeRoot, nullptr);
  EXPECT_EQ(madeRoot->Name(), u"Made");
  EXPECT_EQ(madeRoot->FCount, 4);
}

TEST_F(ReaderComponents, CollectionValues) {
  root.Items()->Add<TTestItem>()->FCaption = u"kept";
  // An empty collection value keeps the existing item, while a value with items replaces all old
  // items. The Link is resolved to Series1 after the record, even though Series1 is read later.
  EXPECT_EQ(Read(Root("Items = <>\n")), Strings{});
  ASSERT_EQ(root.Items()->Count(), 1);  // an empty value leaves the items
  EXPECT_EQ(Read(Root("Items = <\n item\n Value = 1\n end\n item\n Caption = 'two'\n"
                      " Link = Series1\n end>\n"
                      "object Series1: TTestSeries\nend\n")),
            Strings{});
  ASSERT_EQ(root.Items()->Count(), 2);  // items replace the old ones
  auto* first = static_cast<TTestItem*>(root.Items()->Items(0));
  auto* second = static_cast<TTestItem*>(root.Items()->Items(1));
  EXPECT_EQ(first->FValue, 1);
  EXPECT_EQ(second->FCaption, u"two");
  EXPECT_EQ(second->FLink, root.FindComponent(u"Series1"));
}

TEST_F(ReaderComponents, OrderValuesOfCollectionItemsAreIgnored) {
  TMemoryStream stream;
  {
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteSignature();
    w.WriteUTF8Str(u"TTestRoot");
    w.WriteUTF8Str(u"");
    w.WriteUTF8Str(u"Items");
    // An integer order value is written after the vaCollection tag and before the first item.
    // Reading must skip it and keep the item's Caption.
    w.WriteValueTag(vaCollection);
    w.WriteInteger(300);  // order value
    w.WriteListBegin();
    w.WriteUTF8Str(u"Caption");
    w.WriteString(u"x");
    w.WriteListEnd();
    w.WriteListEnd();
    w.WriteListEnd();
    w.WriteListEnd();
  }
  EXPECT_EQ(ReadRoot(root, stream.TakeBytes()).errors, Strings{});
  ASSERT_EQ(root.Items()->Count(), 1);
  EXPECT_EQ(static_cast<TTestItem*>(root.Items()->Items(0))->FCaption, u"x");
}

TEST_F(ReaderComponents, AReferenceIntoItemsThatAreReplacedIsDropped) {
  // The first value's item, whose Link is pending, is destroyed by the second.
  EXPECT_EQ(Read(Root("Items = <\n item\n Link = Series1\n end>\n"
                      "Items = <\n item\n Caption = 'new'\n end>\n"
                      "object Series1: TTestSeries\nend\n")),
            Strings{});
  ASSERT_EQ(root.Items()->Count(), 1);
  EXPECT_EQ(static_cast<TTestItem*>(root.Items()->Items(0))->FLink, nullptr);
}

TEST_F(ReaderComponents, EventHandlersByName) {
  // The lowercase name finds RootChanged, so handler names are matched ignoring case. Code holds
  // the method's address and Data holds the root.
  EXPECT_EQ(Read(Root("OnChange = rootchanged\n")), Strings{});
  EXPECT_EQ(root.FOnChange.Code, reinterpret_cast<void*>(&TTestRoot::RootChanged));
  EXPECT_EQ(root.FOnChange.Data, &root);

  // A hook that clears the error makes unknown handlers harmless.
  TTestRoot other(nullptr);
  TMemoryStream stream(FromText(Root("OnChange = Missing\n")));
  TReader reader(stream, kDefaultFilerBufferSize);
  // The hook clears error for the unknown handler Missing, so the read continues and OnChange
  // stays unassigned.
  reader.OnFindMethod = [](TReader&, const std::u16string&, void*&, bool& error) { error = false; };
  reader.ReadRootComponent(other);
  EXPECT_FALSE(other.FOnChange.Assigned());
}

TEST_F(ReaderComponents, AReaderWithoutARootRejectsReferences) {
  TMemoryStream stream;
  {
    // This is a bare entry with no signature or root record, so the reader has no root to resolve
    // the identifier Series1 against and throws.
    TWriter w(stream, kDefaultFilerBufferSize);
    w.WriteUTF8Str(u"Master");
    w.WriteIdent(u"Series1");
  }
  TReader reader(stream, kDefaultFilerBufferSize);
  EXPECT_THROW(reader.ReadPropertyEntry(root), EReadError);
}

TEST_F(ReaderComponents, DataRunningOutEndsTheRead) {
  std::vector<uint8_t> bytes = FromText(Root("Caption = 'abcdef'\nCount = 2\n"));
  // Dropping the last six bytes makes the stream end before the record is complete. Running out of
  // data is not routed and fails the tolerant read.
  bytes.resize(bytes.size() - 6);
  try {
    ReadRoot(root, bytes);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Stream read error");
  }
}

}  // namespace
}  // namespace kel::testmodel
