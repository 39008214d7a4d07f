#include "tests/e2e/support/player_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace e2e {
namespace {

const char* const kTitlePattern = "^Qesh NivoVantorixIn3Lifts ";

}  // namespace

PlayerSession::PlayerSession(SessionOptions options)
    : server_(std::make_unique<XvfbServer>()),
      deck_(std::make_unique<DeckMatcher>(PLAYER_FRAMES_DIR)) {
  // With no window manager the window appears centred on the 1024 x 768 screen.
  if (options.pointerInWindowAtStart) {
    xdotool({"mousemove", "512", "384"});
  } else {
    xdotool({"mousemove", "0", "0"});
  }
  std::vector<std::string> argv = options.launcher;
  argv.push_back(PLAYER_PROGRAM);
  program_ = std::make_unique<ChildProcess>(argv, server_->environment());

  const auto deadline = Clock::now() + options.startTimeout;
  while (window_.empty()) {
    const ToolResult found = runTool(
        {"xdotool", "search", "--onlyvisible", "--name", kTitlePattern}, server_->environment());
    if (found.status == 0 && !found.output.empty()) {
      window_ = found.output.substr(0, found.output.find('\n'));
      break;
    }
    if (!program_->running()) {
      throw std::runtime_error("the program ended at start: " + program_->standardError());
    }
    if (Clock::now() > deadline) throw std::runtime_error("the program's window did not appear");
    std::this_thread::sleep_for(50ms);
  }
  const std::string geometry = server_->tool({"xdotool", "getwindowgeometry", "--shell", window_});
  auto field = [&](const std::string& name) {
    const auto at = geometry.find("\n" + name + "=");
    if (at == std::string::npos) throw std::runtime_error("no " + name + " in " + geometry);
    return std::stoi(geometry.substr(at + name.size() + 2));
  };
  origin_ = {field("X"), field("Y")};
}

PlayerSession::~PlayerSession() {
  program_.reset();
  server_.reset();
}

Screenshot PlayerSession::screenshot() const {
  const ToolResult shot =
      runTool({"sh", "-c", "xwd -silent -id " + window_ + " | convert xwd:- ppm:-"},
              server_->environment());
  if (shot.status != 0) throw std::runtime_error("cannot take a screenshot of the window");
  return parsePpm(shot.output);
}

std::optional<int> PlayerSession::entry() const {
  return deck_->entryOn(screenshot());
}

std::optional<int> PlayerSession::waitForEntry(const std::function<bool(int)>& wanted,
                                               std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::optional<int> last;
  while (Clock::now() < deadline) {
    if (!program_->running()) break;
    last = entry();
    if (last && wanted(*last)) return last;
  }
  ADD_FAILURE() << "the wanted entry did not appear; last on screen: "
                << (last ? std::to_string(*last) : "none");
  return std::nullopt;
}

std::optional<int> PlayerSession::waitForEntry(int wanted, std::chrono::milliseconds timeout) {
  return waitForEntry([wanted](int shown) { return shown == wanted; }, timeout);
}

std::vector<int> PlayerSession::watch(const std::function<bool(const std::vector<int>&)>& enough,
                                      std::chrono::milliseconds timeout) {
  std::vector<int> seen;
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline && !enough(seen) && program_->running()) {
    const std::optional<int> shown = entry();
    if (shown && (seen.empty() || seen.back() != *shown)) seen.push_back(*shown);
  }
  return seen;
}

std::vector<int> PlayerSession::learnPace(std::size_t count) {
  std::vector<int> seen;
  Clock::time_point firstChange;
  const auto deadline = Clock::now() + 120s;
  while (seen.size() < count && Clock::now() < deadline && program_->running()) {
    const std::optional<int> shown = entry();
    if (!shown || (!seen.empty() && seen.back() == *shown)) continue;
    seen.push_back(*shown);
    if (seen.size() == 2) firstChange = Clock::now();
  }
  if (seen.size() >= 3) {
    longFrame_ = std::max(longFrame_, std::chrono::duration_cast<std::chrono::milliseconds>(
                                          (Clock::now() - firstChange) / (seen.size() - 2)));
  }
  return seen;
}

std::vector<int> PlayerSession::watchUntilRest(std::optional<std::chrono::milliseconds> quietFor,
                                               std::chrono::milliseconds timeout) {
  // Rest means no change for several frames' time, and never less than three seconds.
  const std::chrono::milliseconds quiet = quietFor.value_or(std::max(4 * longFrame_, 3000ms));
  const auto deadline = Clock::now() + timeout;
  std::vector<int> seen;
  auto since = Clock::now();
  while (Clock::now() < deadline && program_->running()) {
    const std::optional<int> shown = entry();
    if (!shown) continue;
    if (seen.empty() || seen.back() != *shown) {
      seen.push_back(*shown);
      since = Clock::now();
    } else if (Clock::now() - since >= quiet) {
      return seen;
    }
  }
  ADD_FAILURE() << "the picture did not come to rest";
  return seen;
}

std::optional<int> PlayerSession::settle(std::optional<std::chrono::milliseconds> quiet) {
  const std::vector<int> seen = watchUntilRest(quiet);
  if (seen.empty()) return std::nullopt;
  return seen.back();
}

bool PlayerSession::staysAt(int wanted, std::chrono::milliseconds period) {
  const auto until = Clock::now() + period;
  while (Clock::now() < until) {
    const std::optional<int> shown = entry();
    if (shown && *shown != wanted) return false;
    if (!program_->running()) return false;
  }
  return true;
}

void PlayerSession::xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  server_->tool(arguments);
}

void PlayerSession::key(const std::string& keysym) const {
  xdotool({"key", keysym});
}

void PlayerSession::moveTo(int x, int y) const {
  // On the screen: a window position may be negative, which xdotool would take for an option.
  xdotool({"mousemove", std::to_string(origin_.first + x), std::to_string(origin_.second + y)});
}

void PlayerSession::click(int times, std::chrono::milliseconds between) const {
  xdotool({"click", "--repeat", std::to_string(times), "--delay", std::to_string(between.count()),
           "1"});
}

std::optional<int> PlayerSession::waitExit(std::chrono::milliseconds timeout) {
  const std::optional<int> status = program_->waitExit(timeout);
  if (!status) ADD_FAILURE() << "the program is still running";
  return status;
}

void appendSeen(std::vector<int>& seen, const std::vector<int>& more) {
  for (int entry : more) {
    if (seen.empty() || seen.back() != entry) seen.push_back(entry);
  }
}

int stepBetween(int from, int to) {
  const int step = ((to % 24 - from % 24) + 24) % 24;
  return step > 12 ? step - 24 : step;
}

std::vector<int> stepsOf(const std::vector<int>& entries) {
  std::vector<int> steps;
  for (std::size_t i = 1; i < entries.size(); ++i)
    steps.push_back(stepBetween(entries[i - 1], entries[i]));
  return steps;
}

int entryPlus(int entry, int frames) {
  return entry / 24 * 24 + ((entry % 24 + frames) % 24 + 24) % 24;
}

}  // namespace e2e
