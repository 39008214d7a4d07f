// Every committed frame must be exactly the JPEG flavour the player expects, and its black
// zones must decode to pure black.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "forms/jpeg_decoder.h"
#include "tests/framegen/jpeg_reference_tables.h"
#include "tests/framegen/jpeg_segments.h"
#include "tools/framegen/committed_deck.h"
#include "tools/framegen/deck.h"

namespace framegen_test {
namespace {

// The JPEG marker codes that follow an 0xFF byte: APP0, DQT, baseline SOF0, DHT and SOS.
constexpr std::uint8_t kApp0 = 0xE0;
constexpr std::uint8_t kDqt = 0xDB;
constexpr std::uint8_t kSof0 = 0xC0;
constexpr std::uint8_t kDht = 0xC4;
constexpr std::uint8_t kSos = 0xDA;

// Turns an int list into bytes, so that expected payloads can mix character literals with small
// numbers.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
  return {values.begin(), values.end()};
}

void expectJfifHeader(const JpegSegment& app0) {
  // "JFIF\0", version 1.01, units 1 (dpi), 96 x 96, no thumbnail.
  EXPECT_EQ(app0.payload, bytes({'J', 'F', 'I', 'F', 0, 1, 1, 1, 0, 96, 0, 96, 0, 0}));
}

// Collects the tables of all DQT segments by table id, in zig-zag order.
std::map<int, std::vector<int>> quantTables(const std::vector<JpegSegment>& segments) {
  std::map<int, std::vector<int>> tables;
  for (const JpegSegment& s : segments) {
    if (s.marker != kDqt) continue;
    // Each 8-bit table takes 65 bytes, one precision-and-id byte and then 64 values; a DQT holding
    // two tables has 130 bytes, with the tables at offsets 0 and 65.
    for (std::size_t pos = 0; pos < s.payload.size(); pos += 65) {
      const int precisionAndId = s.payload.at(pos);
      EXPECT_EQ(precisionAndId >> 4, 0) << "8-bit tables only";
      // The low nibble is the table id, and a later table with the same id replaces an earlier
      // one.
      tables[precisionAndId & 15].assign(s.payload.begin() + static_cast<std::ptrdiff_t>(pos + 1),
                                         s.payload.begin() + static_cast<std::ptrdiff_t>(pos + 65));
    }
  }
  return tables;
}

std::vector<int> expectedQuant(const std::array<int, 64>& natural) {
  std::vector<int> zigzag;
  // Each reference value, in natural order, is scaled by scaledQuant at 90 and pushed in zig-zag
  // order, the order DQT stores.
  for (int index : zigzagOrder()) zigzag.push_back(scaledQuant(natural[index], 90));
  return zigzag;
}

// Collects DHT tables keyed by (class << 4 | id).
std::map<int, HuffmanSpec> huffmanTables(const std::vector<JpegSegment>& segments) {
  std::map<int, HuffmanSpec> tables;
  for (const JpegSegment& s : segments) {
    if (s.marker != kDht) continue;
    std::size_t pos = 0;
    while (pos < s.payload.size()) {
      // Each entry is one class/id byte, 16 counts of codes for lengths 1 to 16, then as many
      // symbols as the counts add up to; counts totalling 12 make a 29-byte entry.
      HuffmanSpec spec{};
      const int key = s.payload.at(pos);
      int total = 0;
      // Each count is stored in the spec and added to the running total in the same expression.
      for (int i = 0; i < 16; ++i) total += spec.counts[i] = s.payload.at(pos + 1 + i);
      const auto first = s.payload.begin() + static_cast<std::ptrdiff_t>(pos + 17);
      spec.symbols.assign(first, first + total);
      tables[key] = spec;
      pos += 17 + static_cast<std::size_t>(total);
    }
  }
  return tables;
}

void expectMarkerSequence(const std::vector<JpegSegment>& segments) {
  // SOI, APP0, then tables and the frame header, one scan, EOI; nothing else at all.
  ASSERT_GE(segments.size(), 5u);
  EXPECT_EQ(segments[0].marker, 0xD8);
  EXPECT_EQ(segments[1].marker, kApp0);
  EXPECT_EQ(segments.back().marker, 0xD9);
  EXPECT_EQ(segments[segments.size() - 2].marker, kSos);
  // Every segment between APP0 and the scan must be a DQT, SOF0 or DHT.
  for (std::size_t i = 2; i + 2 < segments.size(); ++i) {
    const std::uint8_t m = segments[i].marker;
    EXPECT_TRUE(m == kDqt || m == kSof0 || m == kDht)
        << "unexpected marker 0x" << std::hex << int{m};
  }
  const auto count = [&](std::uint8_t marker) {
    return std::count_if(segments.begin(), segments.end(),
                         [&](const JpegSegment& s) { return s.marker == marker; });
  };
  EXPECT_EQ(count(kSof0), 1);
  EXPECT_EQ(count(kSos), 1);
}

void expectFrameHeader(const std::vector<JpegSegment>& segments) {
  for (const JpegSegment& s : segments) {
    if (s.marker != kSof0) continue;
    // 8-bit, 384 rows, 512 columns, Y 2x2 table 0, Cb and Cr 1x1 table 1.
    EXPECT_EQ(s.payload, bytes({8, 1, 128, 2, 0, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}));
  }
  // One scan of all three components: Y on tables 0/0, chroma on 1/1, full spectrum.
  EXPECT_EQ(segments[segments.size() - 2].payload, bytes({3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}));
}

void expectTables(const std::vector<JpegSegment>& segments) {
  const auto quant = quantTables(segments);
  // Exactly two quantisation tables are expected, ids 0 for luminance and 1 for chrominance.
  ASSERT_EQ(quant.size(), 2u);
  EXPECT_EQ(quant.at(0), expectedQuant(kLuminanceQuant));
  EXPECT_EQ(quant.at(1), expectedQuant(kChrominanceQuant));

  const auto huffman = huffmanTables(segments);
  ASSERT_EQ(huffman.size(), 4u);
  // The keys are class << 4 | id: 0x00 is DC luminance, 0x10 AC luminance, 0x01 DC chrominance and
  // 0x11 AC chrominance.
  const std::pair<int, const HuffmanSpec*> expected[] = {{0x00, &kDcLuminance},
                                                         {0x10, &kAcLuminance},
                                                         {0x01, &kDcChrominance},
                                                         {0x11, &kAcChrominance}};
  for (const auto& [key, spec] : expected) {
    SCOPED_TRACE(testing::Message() << "DHT class/id 0x" << std::hex << key);
    // The assertion stops this iteration before at() could throw on a missing key.
    ASSERT_TRUE(huffman.contains(key));
    EXPECT_EQ(huffman.at(key).counts, spec->counts);
    EXPECT_EQ(huffman.at(key).symbols, spec->symbols);
  }
}

// Written out here rather than taken from the renderer, so a change there cannot hide.
bool mustBeBlack(int x, int y) {
  // Black lies outside columns 40 to 479 and rows 8 to 367, plus the 24-column gutter from 256 to
  // 279.
  const bool outside = x < 40 || x > 479 || y < 8 || y > 367;
  const bool gutter = x >= 256 && x <= 279;
  return outside || gutter;
}

TEST(CommittedFrames, DeckIsExactlySeventyTwoNamedFrames) {
  std::vector<std::string> names;
  // Nothing is filtered, so any extra file in the directory breaks the count.
  for (const auto& entry : std::filesystem::directory_iterator(framegen::committedFramesDir())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; after sorting, the check by position requires frameFileName(i)
  // to sort in index order.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), static_cast<std::size_t>(framegen::kDeckSize));
  for (int i = 0; i < framegen::kDeckSize; ++i) EXPECT_EQ(names[i], framegen::frameFileName(i));
}

TEST(CommittedFrames, EveryFrameHasTheExpectedMarkersAndTables) {
  for (int index = 0; index < framegen::kDeckSize; ++index) {
    SCOPED_TRACE(framegen::frameFileName(index));
    // Each frame is split into segments and checked in turn for its marker order, JFIF header,
    // frame and scan headers, and tables.
    const auto segments =
        splitSegments(framegen::readFrameFile(framegen::committedFramesDir(), index));
    expectMarkerSequence(segments);
    expectJfifHeader(segments[1]);
    expectFrameHeader(segments);
    expectTables(segments);
  }
}

TEST(CommittedFrames, EveryFrameDecodesWithExactlyBlackZones) {
  for (int index = 0; index < framegen::kDeckSize; ++index) {
    SCOPED_TRACE(framegen::frameFileName(index));
    const auto jpeg = framegen::readFrameFile(framegen::committedFramesDir(), index);
    const forms::DecodedImage image = forms::decodeJpeg(jpeg);
    ASSERT_EQ(image.width, 512);
    ASSERT_EQ(image.height, 384);
    int strayPixels = 0;
    bool anyLit = false;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // Masks off the top byte so that only the three colour channels are tested.
        const std::uint32_t rgb = image.pixels[static_cast<std::size_t>(y) * 512 + x] & 0xFFFFFF;
        if (mustBeBlack(x, y)) {
          // No tolerance here: any non-zero channel in a black zone counts as stray.
          strayPixels += rgb != 0;
        } else {
          anyLit = anyLit || rgb != 0;
        }
      }
    }
    EXPECT_EQ(strayPixels, 0);
    // At least one lit pixel must appear outside the black zones, or a blank frame would pass.
    EXPECT_TRUE(anyLit) << "the mechanism is missing";
  }
}

}  // namespace
}  // namespace framegen_test
