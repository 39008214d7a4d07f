#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace framegen {

using FrameBytes = std::vector<std::uint8_t>;

// The frames folder of the source tree, where the deck is committed.
std::filesystem::path committedFramesDir();

// Deck entry `index` as its file in `dir` holds it (frameFileName's name). A missing or
// unreadable file raises std::runtime_error naming it.
FrameBytes readFrameFile(const std::filesystem::path& dir, int index);
FrameBytes readFile(const std::filesystem::path& path);

// Every deck entry, in deck order.
std::vector<FrameBytes> readDeck(const std::filesystem::path& dir = committedFramesDir());

}  // namespace framegen
