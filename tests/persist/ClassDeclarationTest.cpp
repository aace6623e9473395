// The declaration API as its header describes it: a pen with a remembered
// default, and a series family whose base declares rows that each concrete
// series publishes in its own order.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "persist/ClassDeclaration.h"
#include "persist/ClassRegistry.h"
#include "persist/IntegerIdents.h"
#include "tests/persist/ComponentStreams.h"

namespace kel::example {
namespace {

// The values of the pen's Style row, whose default is psSolid.
KEL_ENUM(TPenStyle, psSolid, psDash, psDot)

class TKelBrush : public TPersistent {
  KEL_CLASS(TKelBrush, TPersistent)

 public:
  // Published as a field for both reading and writing; a white brush writes nothing.
  TColor FColor = clWhite;
  void Assign(const TPersistent* source) override {
    // A source of another class makes the reference dynamic_cast throw std::bad_cast.
    FColor = dynamic_cast<const TKelBrush&>(*source).FColor;
  }
};

class TKelPen : public TPersistent {
  KEL_CLASS(TKelPen, TPersistent)

 public:
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value) { FColor = value; }
  TPenStyle FStyle = psSolid;
  void SetStyle(TPenStyle value) { FStyle = value; }
  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t value) { FWidth = value; }
  // Not a published row. Width is written only when FWidth differs from this value, so an owner
  // can move what counts as default.
  int32_t DefaultWidth = 1;  // the width that owners give their pens
  TKelBrush* GetFill() {
    // The brush is created on first access, so a pen whose Fill is never asked for holds no brush.
    if (!FFill) FFill = std::make_unique<TKelBrush>();
    return FFill.get();
  }
  // Copies into the pen's own brush, creating it first, so the pen keeps ownership and the
  // caller's brush is only read.
  void SetFill(TKelBrush* value) { GetFill()->Assign(value); }
  void Assign(const TPersistent* source) override {
    const auto& pen = dynamic_cast<const TKelPen&>(*source);
    FColor = pen.FColor;
    FStyle = pen.FStyle;
    FWidth = pen.FWidth;
  }

 private:
  TColor FColor = clBlack;
  int32_t FWidth = 1;
  std::unique_ptr<TKelBrush> FFill;
};

KEL_PROPERTIES(TKelBrush,
               Property(u"Color", &TKelBrush::FColor, &TKelBrush::FColor).Default(clWhite))

KEL_PROPERTIES(TKelPen,
               Property(u"Color", &TKelPen::GetColor, &TKelPen::SetColor).Default(clBlack),
               Property(u"Style", &TKelPen::FStyle, &TKelPen::SetStyle).Default(psSolid),
               Property(u"Width", &TKelPen::GetWidth, &TKelPen::SetWidth)
                   .NoDefault()
                   .StoredUnlessEqual(&TKelPen::DefaultWidth),
               Property(u"Fill", &TKelPen::GetFill, &TKelPen::SetFill))

// Declares what every series has; publishes nothing of its own.
class TSeriesBase : public TComponent {
  KEL_CLASS(TSeriesBase, TComponent)

 public:
  explicit TSeriesBase(TComponent* owner) : TComponent(owner) {}
  bool FActive = true;
  int32_t FDepth = -1;
  double FRatio = 0;
  // A new series holds Ratio 0, not this 0.5, so a fresh series stores Ratio. Set to 0.5, it is
  // left out.
  double DefaultRatio = 0.5;
  TMethod FOnClick;
  TKelPen* Pen() const { return FPen.get(); }
  void SetPen(TKelPen* value) { FPen->Assign(value); }

 private:
  // Owned by the series, with SetPen copying into it through Assign.
  std::unique_ptr<TKelPen> FPen = std::make_unique<TKelPen>();
};

// Declared rows are known to the family but published by no one here. The base lists only Name and
// Tag, and GetPropInfo finds no Active on it.
KEL_PROPERTIES(
    TSeriesBase,
    Declared(Property(u"Active", &TSeriesBase::FActive, &TSeriesBase::FActive).Default(true)),
    Declared(Property(u"Depth", &TSeriesBase::FDepth, &TSeriesBase::FDepth).Default(-1)),
    Declared(Property(u"Ratio", &TSeriesBase::FRatio, &TSeriesBase::FRatio)
                 .StoredUnlessEqual(&TSeriesBase::DefaultRatio)),
    Declared(Property(u"OnClick", &TSeriesBase::FOnClick, &TSeriesBase::FOnClick)),
    Declared(Property(u"Pen", &TSeriesBase::Pen, &TSeriesBase::SetPen)))

class TLineSeries : public TSeriesBase {
  KEL_CLASS(TLineSeries, TSeriesBase)

 public:
  explicit TLineSeries(TComponent* owner) : TSeriesBase(owner) {}
  bool FStairs = false;
};

// Published names take the order written, with Stairs between the two lists: Active, Depth,
// OnClick, Stairs, Pen, Ratio.
KEL_PROPERTIES(TLineSeries,
               Published({u"Active", u"Depth", u"OnClick"}),
               Property(u"Stairs", &TLineSeries::FStairs, &TLineSeries::FStairs).Default(false),
               Published({u"Pen", u"Ratio"}))

// Another order, and Active with another default.
class TBarSeries : public TSeriesBase {
  KEL_CLASS(TBarSeries, TSeriesBase)

 public:
  // Matches the false default redeclared for Active, so a new bar series writes no Active.
  explicit TBarSeries(TComponent* owner) : TSeriesBase(owner) { FActive = false; }
};

// Depth comes before Active, and Active's default becomes false for this class only.
KEL_PROPERTIES(TBarSeries, Published({u"Depth"}), Redeclared(u"Active").Default(false))

class TDemoChart : public TComponent {
  KEL_CLASS(TDemoChart, TComponent)

 public:
  explicit TDemoChart(TComponent* owner) : TComponent(owner) {}
  static void SeriesClicked() {}
  // Hands each owned component to the writer, so both series are written as child objects of the
  // chart.
  void GetChildren(const TGetChildProc& proc, TComponent*) override {
    for (int i = 0; i < ComponentCount(); ++i) proc(Components(i));
  }
};

// Publishes a method so an OnClick can be bound to it and written by name.
KEL_PROPERTIES(TDemoChart, PublishedMethod(u"SeriesClicked", &TDemoChart::SeriesClicked))

std::vector<std::u16string> SlotNames(const TClassInfo& info) {
  std::vector<std::u16string> names;
  // Lists every published row in order, with Name and Tag from TComponent first.
  for (const TPropInfo* prop : ListPublishedProperties(info)) names.push_back(prop->Name);
  return names;
}

TEST(ClassDeclaration, EachSeriesPublishesTheDeclaredRowsInItsOwnOrder) {
  using Names = std::vector<std::u16string>;
  EXPECT_EQ(SlotNames(TSeriesBase::StaticClassInfo()), (Names{u"Name", u"Tag"}));
  EXPECT_EQ(GetPropInfo(TSeriesBase::StaticClassInfo(), u"Active"), nullptr);
  EXPECT_EQ(SlotNames(TLineSeries::StaticClassInfo()),
            (Names{u"Name", u"Tag", u"Active", u"Depth", u"OnClick", u"Stairs", u"Pen", u"Ratio"}));
  EXPECT_EQ(SlotNames(TBarSeries::StaticClassInfo()),
            (Names{u"Name", u"Tag", u"Depth", u"Active"}));
  // Lookup ignores case, and a bool default is held as an integer: 1 for true, 0 for false.
  EXPECT_EQ(GetPropInfo(TLineSeries::StaticClassInfo(), u"active")->Default, 1);
  EXPECT_EQ(GetPropInfo(TBarSeries::StaticClassInfo(), u"active")->Default, 0);
}

TEST(ClassDeclaration, ARememberedDefaultDecidesWhetherTheValueIsStored) {
  TKelPen pen;
  const TPropInfo& width = *GetPropInfo(pen.ClassInfo(), u"Width");
  // Width 1 equals DefaultWidth 1, so nothing is stored. With DefaultWidth 2, width 1 is stored;
  // after SetWidth(2), it is not.
  EXPECT_FALSE(PropertyIsStored(pen, width));
  pen.DefaultWidth = 2;  // an owner that gives its pens another width
  EXPECT_TRUE(PropertyIsStored(pen, width));
  pen.SetWidth(2);
  EXPECT_FALSE(PropertyIsStored(pen, width));

  TLineSeries series(nullptr);
  const TPropInfo& ratio = *GetPropInfo(series.ClassInfo(), u"Ratio");
  // Ratio 0 differs from DefaultRatio 0.5, so it is stored until it is set to 0.5.
  EXPECT_TRUE(PropertyIsStored(series, ratio));
  series.FRatio = 0.5;
  EXPECT_FALSE(PropertyIsStored(series, ratio));
}

TEST(ClassDeclaration, AChartOfBothSeriesIsWrittenAndReadBack) {
  // Makes the three classes known, so reading back can create them by name.
  const TClassRegistration classes({&TDemoChart::StaticClassInfo(), &TLineSeries::StaticClassInfo(),
                                    &TBarSeries::StaticClassInfo()});
  TDemoChart chart(nullptr);
  chart.SetName(u"Chart1");
  auto* line = new TLineSeries(&chart);
  line->SetName(u"Line1");
  line->FStairs = true;
  line->FRatio = 0.5;
  // Binds OnClick to the chart's published method, found by name, so it is written as
  // SeriesClicked.
  line->FOnClick = {MethodAddress(chart.ClassInfo(), u"SeriesClicked"), &chart};
  // Width 3 differs from DefaultWidth 1, so Pen.Width is written; the black colour is the default
  // and is not.
  line->Pen()->SetWidth(3);
  line->Pen()->GetFill()->FColor = clRed;
  auto* bar = new TBarSeries(&chart);
  bar->SetName(u"Bar1");
  // True differs from the bar's default of false, so Active is written after Depth, in the bar's
  // own order.
  bar->FActive = true;
  bar->FDepth = 4;

  const std::vector<uint8_t> written = test::WriteRoot(chart);
  EXPECT_EQ(test::AsText(written),
            "object Chart1: TDemoChart\n"
            "  object Line1: TLineSeries\n"
            "    OnClick = SeriesClicked\n"
            "    Stairs = True\n"
            "    Pen.Width = 3\n"
            "    Pen.Fill.Color = clRed\n"
            // Its remembered default, but not what a new series holds (0):
            // left out, it would reload as 0.
            "    Ratio = 0.500000000000000000\n"
            "  end\n"
            "  object Bar1: TBarSeries\n"
            "    Depth = 4\n"
            "    Active = True\n"
            "  end\n"
            "end\n");

  TDemoChart reloaded(nullptr);
  EXPECT_TRUE(test::ReadRoot(reloaded, written, false).errors.empty());
  // Reading back must give no errors and write the same bytes again.
  EXPECT_EQ(test::WriteRoot(reloaded), written);
}

// Publishes by name a row it declares further down its own table.
class TSelfPublished : public TSeriesBase {
  KEL_CLASS(TSelfPublished, TSeriesBase)

 public:
  bool FStairs = false;
};
// Stairs is published before its Declared row appears in the same table, and the name still
// resolves to that row.
KEL_PROPERTIES(TSelfPublished,
               Published({u"Stairs", u"Depth"}),
               Declared(Property(u"Stairs", &TSelfPublished::FStairs, &TSelfPublished::FStairs)
                            .Default(false)))

TEST(ClassDeclaration, AClassPublishesItsOwnDeclaredRowWhereverTheNameStands) {
  const TClassInfo& info = TSelfPublished::StaticClassInfo();
  EXPECT_EQ(SlotNames(info), (std::vector<std::u16string>{u"Name", u"Tag", u"Stairs", u"Depth"}));
  // Uppercase lookup finds the row; its default of false is held as 0.
  EXPECT_EQ(GetPropInfo(info, u"STAIRS")->Default, 0);
}

// A class for tables built on purpose with mistakes.
class TMalformed : public TSeriesBase {
  KEL_CLASS(TMalformed, TSeriesBase)
};
// An empty table; each case below builds a new one for this class and expects a std::logic_error
// naming the class and the row.
KEL_PROPERTIES(TMalformed)

TEST(ClassDeclaration, MistakesInATableNameTheClassAndTheProperty) {
  using M = TMalformed;
  const struct {
    const char* what;
    std::function<void()> build;
    const char* message;
  } cases[] = {
      {"a name nothing declares",
       [] {
         DeclareClass<M>({Published({u"Active", u"Colour"})});
       },
       "TMalformed publishes Colour, which neither it nor an ancestor declares"},
      {"a name published twice",
       [] {
         // Names are compared without case, so Depth and depth count as one name published twice.
         DeclareClass<M>({Published({u"Depth", u"depth"})});
       },
       "TMalformed names Depth twice"},
      {"a row declared twice",
       [] {
         // The same name, declared and then given as a plain row, collides inside one table.
         DeclareClass<M>({Declared(Property(u"Stairs", &M::FActive, &M::FActive).Default(false)),
                          Property(u"Stairs", &M::FActive, &M::FActive).Default(false)});
       },
       "TMalformed names Stairs twice"},
      {"a declared row that an ancestor publishes",
       [] { DeclareClass<M>({Declared(Property(u"Tag", &M::FDepth, &M::FDepth).Default(0))}); },
       "TMalformed declares Tag, which an ancestor publishes already"},
      {"a remembered default of another kind",
       [] { DeclareClass<M>({Redeclared(u"Depth").StoredUnlessEqual(&M::DefaultRatio)}); },
       "TMalformed.Depth remembers a default of another kind than its value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.build();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ClassDeclaration, AnOrdinalRowWithoutADefaultIsCaughtWhenTheCheckIsOn) {
  // An integer row with neither Default nor NoDefault.
  const TPropDecl silent = Property(u"Depth", &TSeriesBase::FDepth, &TSeriesBase::FDepth);
  try {
    declaration::CheckOrdinalDefaultGiven(u"TSeriesBase", silent);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "TSeriesBase.Depth is ordinal and says neither Default nor NoDefault");
  }
  // Copied so that NoDefault can be applied while silent stays as it was built.
  TPropDecl explicitRow = silent;
  EXPECT_NO_THROW(declaration::CheckOrdinalDefaultGiven(u"TSeriesBase", explicitRow.NoDefault()));
  // Ratio is a double, not ordinal, so it passes without either Default or NoDefault.
  EXPECT_NO_THROW(declaration::CheckOrdinalDefaultGiven(
      u"TSeriesBase", Property(u"Ratio", &TSeriesBase::FRatio, &TSeriesBase::FRatio)));
}

}  // namespace
}  // namespace kel::example
