#include "forms/x11/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Last: Xlib's macros would break the test framework's headers.
#include <X11/keysym.h>

namespace {

constexpr unsigned long kNoSymbol = 0;

struct Case {
  const char* name;
  unsigned long keysym;
  std::string typed;
  std::vector<std::int16_t> codes;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class KeyPressCodesTest : public testing::TestWithParam<Case> {};

TEST_P(KeyPressCodesTest, GivesTheHandlersCodes) {
  EXPECT_EQ(forms::x11::keyPressCodes(GetParam().keysym, GetParam().typed), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPressCodesTest,
    testing::Values(Case{"Escape", XK_Escape, "\x1b", {27}}, Case{"Return", XK_Return, "\r", {13}},
                    Case{"KeypadEnter", XK_KP_Enter, "\r", {13}},
                    Case{"BackSpace", XK_BackSpace, "\b", {8}}, Case{"Tab", XK_Tab, "\t", {9}},
                    Case{"ShiftTab", XK_ISO_Left_Tab, "", {9}}, Case{"Plus", XK_plus, "+", {43}},
                    // The keypad's keys type their characters.
                    Case{"KeypadMultiply", XK_KP_Multiply, "*", {42}},
                    Case{"KeypadDivide", XK_KP_Divide, "/", {47}},
                    // A dead key's result comes as text with no keysym of its own.
                    Case{"Composed", kNoSymbol, "\xC3\xA9", {233}},
                    Case{"AboveTheBasicPlane", kNoSymbol, "\xF0\x9F\x98\x80", {-10179, -8704}},
                    // Keys that type nothing, or only a control character, reach nothing.
                    Case{"Left", XK_Left, "", {}}, Case{"F5", XK_F5, "", {}},
                    Case{"Delete", XK_Delete, "\x7f", {}}, Case{"CtrlA", XK_a, "\x01", {}}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
