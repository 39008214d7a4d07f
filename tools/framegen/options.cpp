/*
 * Turns the command line into Options or a reason for refusing it. A plain argument names the
 * output folder. --threads and --only each take the next argument as their value, even one
 * starting with '-'. Each check returns at once, so only the first problem is reported.
 */
#include "tools/framegen/options.h"

#include <charconv>
#include <string>
#include <utility>

#include "tools/framegen/deck.h"

namespace framegen {

namespace {

constexpr int kMaxThreads = 256;

// The whole text as a decimal integer in [low, high], or nothing.
std::optional<int> parseInt(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first non-digit, so comparing rest with end rejects trailing text such
  // as "4x". Empty text and numbers too big for int come back with an error.
  if (error != std::errc{} || rest != end || value < low || value > high) return std::nullopt;
  return value;
}

ParsedOptions refuse(std::string why) {
  return {std::nullopt, std::move(why)};
}

std::string quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

}  // namespace

ParsedOptions parseOptions(std::span<const std::string_view> args) {
  Options options;
  bool haveOutDir = false;
  bool haveThreads = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Any argument not starting with '-' is taken as the output folder, including the empty
    // string.
    if (!arg.starts_with('-')) {
      if (haveOutDir) return refuse("more than one output folder: " + quoted(arg));
      // An empty path would put the frames in the working directory.
      if (arg.empty()) return refuse("the output folder is an empty string");
      options.outDir = arg;
      haveOutDir = true;
      continue;
    }
    if (arg != "--threads" && arg != "--only") return refuse("unknown option " + quoted(arg));
    // This is checked before ++i, so a trailing option never reads past the end of args.
    if (i + 1 == args.size()) return refuse(std::string(arg) + " needs a value");
    const std::string_view text = args[++i];
    if (arg == "--threads") {
      if (haveThreads) return refuse("--threads given twice");
      const std::optional<int> threads = parseInt(text, 1, kMaxThreads);
      if (!threads) {
        return refuse("--threads takes 1.." + std::to_string(kMaxThreads) + ", not " +
                      quoted(text));
      }
      options.threads = *threads;
      haveThreads = true;
    } else {
      if (options.only) return refuse("--only given twice");
      // A second --only is caught because the optional already holds a value. An invalid value
      // leaves it empty, which the next check reports.
      options.only = parseInt(text, 0, kDeckSize - 1);
      if (!options.only) {
        return refuse("--only takes a deck index 0.." + std::to_string(kDeckSize - 1) + ", not " +
                      quoted(text));
      }
    }
  }
  if (!haveOutDir) return refuse("no output folder given");
  // threads stays 0 unless --threads was given.
  return {std::move(options), {}};
}

}  // namespace framegen
