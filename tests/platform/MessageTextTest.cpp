/*
 * Checks that EscapeControlCharacters turns control characters, including UTF-8 encoded C1
 * controls, into visible escapes while keeping letters, backslashes and a cut-off UTF-8 lead byte
 * as they are. It also checks that FailureText returns an exception's whole message, even past an
 * embedded NUL, and gives a fixed text for std::bad_alloc.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/Exceptions.h"
#include "platform/MessageText.h"

namespace kel {
namespace {

TEST(MessageTextTest, ControlCharactersAreEscapedAndEverythingElseKept) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  const Case cases[] = {
      {"Class TFoo not found", "Class TFoo not found"},
      {"a\nb\r\nc\td", "a\\nb\\r\\nc\\td"},
      {std::string("x\0y", 3) + "\x01\x1b[31m\x7f", "x\\x00y\\x01\\x1b[31m\\x7f"},
      // C1 controls in UTF-8; the letters around them and a backslash stay.
      {"\xc2\x9b"
       "2J \xc2\x85",
       "\\u009b2J \\u0085"},
      {"caf\xc3\xa9 \xc2\xa0 \xe2\x82\xac C:\\data", "caf\xc3\xa9 \xc2\xa0 \xe2\x82\xac C:\\data"},
      {"ends in \xc2", "ends in \xc2"},
  };
  // The raw text is streamed after a failed comparison so that the failing case can be told apart
  // from the others.
  for (const Case& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped) << c.text;
}

TEST(MessageTextTest, AFailureTextIsTheWholeMessageBeyondANulByte) {
  // The explicit length of 24 keeps the NUL and "Such not found"; building the string from the
  // literal alone would stop at "Class TNo".
  const std::string message("Class TNo\0Such not found", 24);
  EXPECT_EQ(FailureText(Exception(message)), message);
  EXPECT_EQ(EscapeControlCharacters(FailureText(Exception(message))),
            "Class TNo\\x00Such not found");
  EXPECT_EQ(FailureText(std::bad_alloc()), "Out of memory");
  EXPECT_EQ(FailureText(std::runtime_error("plain")), "plain");
}

}  // namespace
}  // namespace kel
