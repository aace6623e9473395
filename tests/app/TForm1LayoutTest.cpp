// The window's layout fits its texts at the scale the test runs under (CTest
// runs these tests at 100 % and at 200 %, QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/TForm1.h"
#include "tests/app/FormFakes.h"

namespace kel {
namespace {

class TForm1LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    // Waiting until the window is exposed lets layout and scaling settle before any geometry is
    // read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  // Each control shows its whole text inside the window, and the controls
  // keep their order from top to bottom.
  void ExpectEveryTextWhole() {
    QWidget* const controls[] = {form_.DataCheckBox, form_.RadioGroup1->Item(0),
                                 form_.RadioGroup1->Item(1), form_.FileButton};
    int previousBottom = 0;
    for (QWidget* control : controls) {
      SCOPED_TRACE(control->metaObject()->className());
      const QRect place(control->mapTo(&form_, QPoint(0, 0)), control->size());
      // The size hint is what the control needs to show its text whole, so the placed size must be
      // at least that in both directions.
      EXPECT_GE(place.width(), control->sizeHint().width());
      EXPECT_GE(place.height(), control->sizeHint().height());
      EXPECT_TRUE(form_.rect().contains(place));
      // Strictly greater, so a control may not overlap the one above it.
      EXPECT_GT(place.top(), previousBottom);
      previousBottom = place.bottom();
    }
    EXPECT_GE(form_.RadioGroup1->width(), form_.RadioGroup1->minimumSizeHint().width());
    // The group's title is drawn in its frame, so the group must be at least as wide as that text.
    EXPECT_GE(form_.RadioGroup1->width(),
              form_.RadioGroup1->fontMetrics().horizontalAdvance(form_.RadioGroup1->title()));
  }

  test::FakeServices services_;
  TForm1 form_{services_.Make()};
};

TEST_F(TForm1LayoutTest, RunsAtTheScaleAsked) {
  // With QT_SCALE_FACTOR=2 the ratio is 2; when the variable is unset it defaults to 1.
  EXPECT_EQ(form_.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
}

TEST_F(TForm1LayoutTest, StartsAtItsMinimumSizeWithEveryTextWhole) {
  EXPECT_EQ(form_.size(), form_.minimumSize());
  EXPECT_TRUE(form_.screen()->availableGeometry().contains(form_.frameGeometry()))
      << form_.frameGeometry().x() << "," << form_.frameGeometry().y() << " "
      << form_.frameGeometry().width() << "x" << form_.frameGeometry().height();
  // The minimum width must leave room for the whole title in the title bar's font.
  EXPECT_GE(form_.minimumWidth(),
            QFontMetrics(QApplication::font()).horizontalAdvance(form_.windowTitle()));
  ExpectEveryTextWhole();
  // Folder mode changes the button's caption, so the texts are checked again with the new caption.
  form_.RadioGroup1->Item(1)->click();
  EXPECT_EQ(form_.FileButton->text(), "&Convert Folder...");
  ExpectEveryTextWhole();
}

TEST_F(TForm1LayoutTest, ControlsKeepTheirPlacesWhenResized) {
  const QRect checkBox = form_.DataCheckBox->geometry();
  // The gap below the button, which must stay the same after the resize.
  const int buttonBottomMargin = form_.height() - form_.FileButton->geometry().bottom();
  form_.resize(form_.size() + QSize(300, 200));
  QApplication::processEvents();

  EXPECT_EQ(form_.DataCheckBox->geometry().topLeft(), checkBox.topLeft());
  EXPECT_EQ(form_.RadioGroup1->geometry().left(), checkBox.left());
  // The group and the button span the window with the same margins.
  for (QWidget* control : std::initializer_list<QWidget*>{form_.RadioGroup1, form_.FileButton}) {
    SCOPED_TRACE(control->metaObject()->className());
    EXPECT_EQ(control->geometry().left(), checkBox.left());
    // right() is the last pixel column, so width - right - 1 is the right margin, which must equal
    // the left one.
    EXPECT_EQ(form_.width() - control->geometry().right() - 1, checkBox.left());
  }
  EXPECT_EQ(form_.height() - form_.FileButton->geometry().bottom(), buttonBottomMargin);
  ExpectEveryTextWhole();

  // A resize below the minimum is clamped back to it.
  form_.resize(10, 10);
  EXPECT_EQ(form_.size(), form_.minimumSize());
}

}  // namespace
}  // namespace kel
