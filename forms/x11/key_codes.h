#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace forms::x11 {

// The character codes a key press gives the key handler: ESC, Enter, Backspace and Tab by their
// keys, every other key by the characters it types (UTF-16 units), and nothing for keys that
// type no character, control characters included.
// `keysym` is an X KeySym, 0 where the key gave none.
std::vector<std::int16_t> keyPressCodes(unsigned long keysym, std::string_view typedUtf8);

}  // namespace forms::x11
