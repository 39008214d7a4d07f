/*
 * Drives the player under test for one end-to-end case. It starts an X server, optionally a window
 * manager, places the pointer, launches the program and waits for its window by title. Every
 * observation screenshots the window and matches it against the deck, so the watching methods are
 * busy loops of screenshots that also stop when the program ends. learnPace measures the frame
 * period, which watchUntilRest later uses to decide that the picture is at rest. An entry's value
 * modulo 24 is its frame within a lift and its value over 24 is the lift; the free helpers do step
 * arithmetic on that numbering.
 */
#include "tests/e2e/support/player_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "tests/e2e/support/x_connection.h"

namespace e2e {
namespace {

// xdotool takes this as a regular expression, so it matches any title that starts with this text.
const char* const kTitlePattern = "^Qesh NivoVantorixIn3Lifts ";

}  // namespace

PlayerSession::PlayerSession(SessionOptions options)
    : server_(std::make_unique<XvfbServer>(options.server)),
      deck_(std::make_unique<DeckMatcher>()) {
  // Started before the program, so the program's window is mapped under the window manager.
  if (!options.windowManager.empty()) {
    windowManager_ = std::make_unique<WindowManager>(*server_, options.windowManager);
  }
  // The window appears about the middle of the screen, with or without a window manager.
  if (options.pointerInWindowAtStart) {
    xdotool({"mousemove", std::to_string(options.server.width / 2),
             std::to_string(options.server.height / 2)});
  } else {
    xdotool({"mousemove", "0", "0"});
  }
  // The launcher, such as valgrind and its options, comes first, so the player program is its last
  // argument.
  std::vector<std::string> argv = options.launcher;
  argv.push_back(PLAYER_PROGRAM);
  program_ = std::make_unique<ChildProcess>(argv, server_->environment());

  const auto deadline = Clock::now() + options.startTimeout;
  // Polls every 50 ms and keeps only the first window id that xdotool prints. The constructor
  // throws if the program ends or the start timeout passes first.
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
}

PlayerSession::~PlayerSession() {
  // The order matters: the program goes first, then the window manager, then the server they both
  // use.
  program_.reset();
  windowManager_.reset();
  server_.reset();
}

Screenshot PlayerSession::screenshot() const {
  return XConnection(server_->display()).capture(windowId(window_));
}

Screenshot PlayerSession::screenshotWhen(const std::function<bool(const Screenshot&)>& wanted,
                                         std::chrono::milliseconds timeout) const {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Screenshot shot = screenshot();
    // The last shot is returned even when wanted never held, so callers must check it again.
    if (wanted(shot) || Clock::now() > deadline) return shot;
    std::this_thread::sleep_for(20ms);
  }
}

std::optional<int> PlayerSession::entry() const {
  return deck_->entryOn(screenshot());
}

std::optional<int> PlayerSession::waitForEntry(const std::function<bool(int)>& wanted,
                                               std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::optional<int> last;
  // There is no sleep between polls; each screenshot sets the pace. A timeout or the end of the
  // program records a failure rather than throwing, and the caller gets nullopt.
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

std::vector<int> PlayerSession::watchStartUpRun(std::size_t count,
                                                std::chrono::milliseconds timeout) {
  std::vector<int> seen = watch(
      [count](const std::vector<int>& entries) {
        // A leading 0 is not counted. With count 5 and 0,1,2,3,4,5 on screen, watching stops at
        // six entries and the 0 is then erased.
        return entries.size() >= count + (!entries.empty() && entries.front() == 0 ? 1 : 0);
      },
      timeout);
  if (!seen.empty() && seen.front() == 0) seen.erase(seen.begin());
  return seen;
}

std::vector<int> PlayerSession::learnPace(std::size_t count) {
  std::vector<int> seen;
  Clock::time_point firstChange;
  const auto deadline = Clock::now() + 120s;
  // Timing starts at the first change, since how long the first entry had been shown is unknown.
  // With 7, 8, 9 seen and the change to 8 at t, the change to 9 at t+100 ms gives 100 ms / 1.
  while (seen.size() < count && Clock::now() < deadline && program_->running()) {
    const std::optional<int> shown = entry();
    if (!shown || (!seen.empty() && seen.back() == *shown)) continue;
    seen.push_back(*shown);
    if (seen.size() == 2) firstChange = Clock::now();
  }
  if (seen.size() >= 3) {
    framePeriod_ = std::chrono::duration_cast<std::chrono::milliseconds>(
        (Clock::now() - firstChange) / (seen.size() - 2));
    // longFrame_ keeps the longest period measured so far in this session.
    longFrame_ = std::max(longFrame_, framePeriod_);
  }
  return seen;
}

std::optional<PlayerSession::Appearance> PlayerSession::nextEntry(
    std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::optional<int> before;
  // lookedAt is the time just before the previous screenshot, which did not yet show the new
  // entry. It is therefore a time at or before the new entry's appearance.
  auto lookedAt = Clock::now();
  while (Clock::now() < deadline && program_->running()) {
    const auto now = Clock::now();
    const std::optional<int> shown = entry();
    if (!shown) continue;
    if (before && *shown != *before) return Appearance{*shown, lookedAt};
    before = shown;
    lookedAt = now;
  }
  ADD_FAILURE() << "no new entry appeared";
  return std::nullopt;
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
    // Each change restarts the quiet timer, so the method returns only once one entry has held for
    // the whole quiet time.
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

// An unreadable frame does not count against the wanted entry. Any other entry, or the program
// ending, gives false.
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
  // Asked each time, as a window manager may move the window.
  const auto [left, top] = XConnection(server_->display()).originOnScreen(windowId(window_));
  xdotool({"mousemove", std::to_string(left + x), std::to_string(top + y)});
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

// Learns the pace, stops the run with "*" and waits for rest. It then moves the pointer to (2, 2)
// and checks that the entry holds for one second.
std::optional<int> stopAtFullSpeed(PlayerSession& session) {
  session.learnPace(3);
  session.key("asterisk");
  const std::optional<int> stopped = session.settle();
  if (!stopped) return std::nullopt;
  session.moveTo(2, 2);
  if (!session.staysAt(*stopped, 1s)) {
    ADD_FAILURE() << "the picture did not stop";
    return std::nullopt;
  }
  return stopped;
}

// Drops only an entry equal to the last one kept, so joining [3,4] and [4,5] gives [3,4,5].
void appendSeen(std::vector<int>& seen, const std::vector<int>& more) {
  for (int entry : more) {
    if (seen.empty() || seen.back() != entry) seen.push_back(entry);
  }
}

int stepBetween(int from, int to) {
  // Compares frames within a lift and takes the shorter way round. From 23 to 1 gives 2, from 1 to
  // 23 gives -2, a gap of exactly 12 stays +12, and the same frame in another lift gives 0.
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
  // Wraps within the entry's own lift: entryPlus(47, 1) is 24, and entryPlus(24, -1) is 47.
  return entry / 24 * 24 + ((entry % 24 + frames) % 24 + 24) % 24;
}

}  // namespace e2e
