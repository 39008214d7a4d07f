#pragma once

#include <string>
#include <string_view>

namespace forms::x11 {

// UTF-16 code units of UTF-8 text, as key handlers receive characters: one unit for a character
// of the basic plane, a surrogate pair above it, U+FFFD for each malformed sequence.
std::u16string utf8ToUtf16(std::string_view utf8);

}  // namespace forms::x11
