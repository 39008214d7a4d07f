/*
 * Decodes UTF-8 into UTF-16. The lead byte gives the sequence length and its first bits, and the
 * continuation bytes are gathered after it. Overlong forms, surrogates and values past U+10FFFF
 * are refused, and each character is written as one unit or a surrogate pair. Each malformed
 * sequence becomes one U+FFFD.
 */
#include "forms/x11/utf16.h"

#include <cstdint>

namespace forms::x11 {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

// The length a lead byte announces, and the bits it contributes; 0 for a byte no sequence
// starts with.
int sequenceLength(unsigned char lead, char32_t& bits) {
  if (lead < 0x80u) {
    bits = lead;
    return 1;
  }
  if (lead >= 0xC2u && lead <= 0xDFu) {
    bits = lead & 0x1Fu;
    return 2;
  }
  if (lead >= 0xE0u && lead <= 0xEFu) {
    bits = lead & 0x0Fu;
    return 3;
  }
  if (lead >= 0xF0u && lead <= 0xF4u) {
    bits = lead & 0x07u;
    return 4;
  }
  return 0;
}

// Overlong forms, surrogates and values past U+10FFFF are not characters.
bool isValidScalar(char32_t value, int length) {
  // Indexed by sequence length: E0 80 80 decodes to 0 with length 3, which is below 0x800 and so
  // is overlong.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length]) return false;
  if (value >= 0xD800 && value <= 0xDFFF) return false;
  return value <= 0x10FFFF;
}

void append(std::u16string& out, char32_t value) {
  if (value < 0x10000) {
    out.push_back(static_cast<char16_t>(value));
    return;
  }
  // Example: U+1F600 gives offset 0xF600, which is written as 0xD83D then 0xDE00.
  const char32_t offset = value - 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t value = 0;
    const int length = sequenceLength(static_cast<unsigned char>(utf8[i]), value);
    int taken = 1;
    // Gathering stops at the first byte that is not a continuation. A truncated sequence then
    // takes only its own bytes, and that byte starts the next sequence.
    while (length > 0 && taken < length && i + static_cast<std::size_t>(taken) < utf8.size() &&
           isContinuation(static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(taken)]))) {
      value = (value << 6) |
              (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(taken)]) & 0x3Fu);
      ++taken;
    }
    if (length > 0 && taken == length && isValidScalar(value, length)) {
      append(out, value);
    } else {
      out.push_back(kReplacement);
    }
    // taken is at least 1, so the loop always advances, and a bad lead byte costs exactly one
    // replacement.
    i += static_cast<std::size_t>(taken);
  }
  return out;
}

}  // namespace forms::x11
