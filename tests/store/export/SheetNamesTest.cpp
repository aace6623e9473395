/*
 * Checks SheetNames on lists of titles. Characters a sheet name can't hold, and a quote at either
 * end, become '_', and an empty title becomes SheetN by its position. Names are cut to 31 UTF-16
 * units without splitting a surrogate pair. Names equal ignoring case, non-ASCII letters included,
 * take " (2)", " (3)" and so on, with the base shortened to make room.
 */
#include <gtest/gtest.h>

#include "platform/Utf.h"
#include "store/export/SheetNames.h"

namespace kel {
namespace {

TEST(SheetNamesTest, NamesAreValidAndUniqueIgnoringCase) {
  struct Case {
    std::vector<std::u16string> texts;
    std::vector<const char*> names;
  };
  // In the "History" case the first title takes " (2)" though no earlier name matches it, and the
  // second title then meets that name and takes its own suffix.
  const Case cases[] = {
      {{u"Sales", u"Costs"}, {"Sales", "Costs"}},
      {{u"a[b]c:d*e?f/g\\h", u"tab\there"}, {"a_b_c_d_e_f_g_h", "tab_here"}},
      {{u"'quoted'", u"it's"}, {"_quoted_", "it's"}},
      {{u"", u""}, {"Sheet1", "Sheet2"}},
      {{u"Sales", u"SALES", u"sales"}, {"Sales", "SALES (2)", "sales (3)"}},
      {{u"\u00c4pfel", u"\u00e4PFEL"}, {"\u00c4pfel", "\u00e4PFEL (2)"}},
      {{u"History", u"history (2)"}, {"History (2)", "history (2) (2)"}},
      {{u"A title of more than thirty-one characters"}, {"A title of more than thirty-one"}},
      {{u"A title of more than thirty-one characters", u"A title of more than thirty-one"},
       {"A title of more than thirty-one", "A title of more than thirty (2)"}},
      // A pair of surrogates is kept whole: 30 letters and the pair would be 32.
      {{u"abcdefghijklmnopqrstuvwxyzabcd\U0001F600"}, {"abcdefghijklmnopqrstuvwxyzabcd"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::u16string> names = SheetNames(c.texts);
    ASSERT_EQ(names.size(), c.names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(Utf16ToUtf8(names[i]), c.names[i]) << Utf16ToUtf8(c.texts[i]);
    }
  }
}

}  // namespace
}  // namespace kel
