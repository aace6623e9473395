// The lines of the JSON Lines report of a batch.
#include <gtest/gtest.h>

#include "cli/BatchReport.h"

namespace kel {
namespace {

TEST(BatchReportTest, JsonStringsEscapeWhatJsonRequires) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"sales.kel", "\"sales.kel\""},
      {"a \"b\" \\c", "\"a \\\"b\\\" \\\\c\""},
      {"line\nbreak\ttab\x01\r", "\"line\\nbreak\\ttab\\u0001\\u000d\""},
      {"Caf\u00e9", "\"Caf\u00e9\""},
      // A byte that is no UTF-8 becomes the replacement character.
      {"a\xff.kel", "\"a\xef\xbf\xbd.kel\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonString(c.text), c.json);
  }
}

// Each case pairs a FileReport and the check flag with the exact line expected. Status is
// converted, failed or checked. The error is null unless the report carries one. When a set third
// member fails the report outside check mode, the error is "warning: " followed by the first
// warning.
TEST(BatchReportTest, OneObjectPerInput) {
  const struct {
    FileReport report;
    bool check;
    std::string line;
  } cases[] = {
      {{{}, {}, false, {"a.txt", "a.xml"}},
       false,
       R"({"input": "a.kel", "status": "converted", "outputs": ["a.txt", "a.xml"], )"
       R"("warnings": [], "error": null})"},
      {{{"Error reading Series1: Class TX not found"}, {}, false, {"a.txt"}},
       false,
       R"({"input": "a.kel", "status": "converted", "outputs": ["a.txt"], )"
       R"("warnings": ["Error reading Series1: Class TX not found"], "error": null})"},
      {{{}, "Empty *.kel file"},
       false,
       R"({"input": "a.kel", "status": "failed", "outputs": [], "warnings": [], )"
       R"("error": "Empty *.kel file"})"},
      // Failed by a warning (--strict): the warning is the error.
      {{{"one", "two"}, {}, true},
       false,
       R"({"input": "a.kel", "status": "failed", "outputs": [], "warnings": ["one", "two"], )"
       R"("error": "warning: one"})"},
      {{{}, {}, true},
       true,
       R"({"input": "a.kel", "status": "checked", "outputs": [], "warnings": [], )"
       R"("error": null})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReportLine("a.kel", c.report, c.check), c.line);
  }
}

}  // namespace
}  // namespace kel
