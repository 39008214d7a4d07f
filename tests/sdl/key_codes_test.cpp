#include "forms/sdl/key_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodesTest, KeysWithoutTextGiveTheirCharacterCode) {
  EXPECT_EQ(forms::sdl::controlKeyCode(SDLK_ESCAPE), 27);
  EXPECT_EQ(forms::sdl::controlKeyCode(SDLK_RETURN), 13);
  EXPECT_EQ(forms::sdl::controlKeyCode(SDLK_KP_ENTER), 13);
  EXPECT_EQ(forms::sdl::controlKeyCode(SDLK_BACKSPACE), 8);
  EXPECT_EQ(forms::sdl::controlKeyCode(SDLK_TAB), 9);
}

TEST(KeyCodesTest, OtherKeysLeaveItToTextInput) {
  // Printable keys arrive as text; arrows and function keys have no character at all.
  for (SDL_Keycode key : {SDLK_SPACE, SDLK_PLUS, SDLK_a, SDLK_LEFT, SDLK_F1, SDLK_LSHIFT}) {
    EXPECT_FALSE(forms::sdl::controlKeyCode(key).has_value()) << key;
  }
}

}  // namespace
