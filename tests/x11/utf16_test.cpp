/*
 * Checks UTF-8 to UTF-16 conversion for one- to four-byte sequences and for malformed input, which
 * comes out as U+FFFD replacement units.
 */
#include "forms/x11/utf16.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  std::string utf8;
  std::u16string units;
};

void PrintTo(const Case& param, std::ostream* out) {
  *out << param.name;
}

class Utf16Test : public testing::TestWithParam<Case> {};

TEST_P(Utf16Test, GivesCodeUnits) {
  EXPECT_EQ(forms::x11::utf8ToUtf16(GetParam().utf8), GetParam().units);
}

// A character above the basic plane becomes a surrogate pair. The malformed cases fix how many
// replacements appear: one for a lone continuation byte, a truncated sequence, an encoded
// surrogate or a value past the Unicode range, but two for the overlong pair, where each byte is
// replaced separately.
INSTANTIATE_TEST_SUITE_P(Text, Utf16Test,
                         testing::Values(Case{"Ascii", "+-/*. ,", u"+-/*. ,"},
                                         Case{"Empty", "", u""},
                                         Case{"TwoBytes", "\xC3\xA9", u"\u00E9"},
                                         Case{"ThreeBytes", "\xE2\x82\xAC", u"\u20AC"},
                                         Case{"SurrogatePair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                                         Case{"Mixed", "a\xC3\xA9+", u"a\u00E9+"},
                                         Case{"LoneContinuation", "\x80+", u"\uFFFD+"},
                                         Case{"CutShort", "\xE2\x82", u"\uFFFD"},
                                         Case{"Overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                                         Case{"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD"},
                                         Case{"BeyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD"}),
                         [](const testing::TestParamInfo<Case>& param) {
                           return param.param.name;
                         });

}  // namespace
