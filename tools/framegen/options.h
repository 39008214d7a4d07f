#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace framegen {

struct Options {
  std::filesystem::path outDir;
  int threads = 0;          // 0: one per hardware thread
  std::optional<int> only;  // a single deck index, for quick previews
};

// Either the options, or why the command line was refused.
struct ParsedOptions {
  std::optional<Options> options;
  std::string error;
};

inline constexpr std::string_view kUsage =
    "usage: framegen OUTPUT_DIR [--threads N] [--only INDEX]\n";

// The arguments after the program name, in any order; each option takes one value.
ParsedOptions parseOptions(std::span<const std::string_view> args);

}  // namespace framegen
