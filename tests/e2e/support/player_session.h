#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/child_process.h"
#include "tests/e2e/support/screen_match.h"
#include "tests/e2e/support/window_manager.h"
#include "tests/e2e/support/xvfb_server.h"

namespace e2e {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

inline const std::string kWindowTitle =
    "Qesh NivoVantorixIn3Lifts      SpaceBar:NextLift   +-/*mouse     ESC to Quit";

struct SessionOptions {
  ServerOptions server;
  // A window manager to start on the server before the program; none when empty.
  std::vector<std::string> windowManager;
  // Puts the pointer where the window will appear before the program starts: the pointer
  // then needs no move (and no MouseMove) to click on the picture.
  bool pointerInWindowAtStart = false;
  // Runs the program under this, e.g. valgrind and its options.
  std::vector<std::string> launcher;
  std::chrono::milliseconds startTimeout = 60s;
};

// The real program on its own X server, driven with xdotool and watched through screenshots.
class PlayerSession {
 public:
  explicit PlayerSession(SessionOptions options = {});
  ~PlayerSession();

  XvfbServer& server() { return *server_; }
  ChildProcess& program() { return *program_; }
  // Null when the session has none.
  WindowManager* windowManager() { return windowManager_.get(); }
  const std::string& window() const { return window_; }
  const DeckMatcher& deck() const { return *deck_; }

  Screenshot screenshot() const;
  // The first screenshot that `wanted` accepts, or the last one taken when the time is up.
  Screenshot screenshotWhen(const std::function<bool(const Screenshot&)>& wanted,
                            std::chrono::milliseconds timeout = 3s) const;
  // The deck entry on screen now; nothing while no frame is (fully) there.
  std::optional<int> entry() const;

  // Waits for an entry that `wanted` accepts; fails the test and returns nothing on timeout.
  std::optional<int> waitForEntry(const std::function<bool(int)>& wanted,
                                  std::chrono::milliseconds timeout = 30s);
  std::optional<int> waitForEntry(int wanted, std::chrono::milliseconds timeout = 30s);
  // Watches the screen and records each entry as it appears, until `enough` says so or the
  // time is up.
  std::vector<int> watch(const std::function<bool(const std::vector<int>&)>& enough,
                         std::chrono::milliseconds timeout);
  // Watches the start of the run until it has shown `count` entries of the loop, and returns
  // those. Entry 0, shown while the deck loads, is left out: it may be gone before a screenshot
  // sees it.
  std::vector<int> watchStartUpRun(std::size_t count, std::chrono::milliseconds timeout = 60s);
  // Watches the start-up run until it has shown `count` entries and learns from it how long a
  // frame of a long count lasts on this machine and build; returns what it saw.
  std::vector<int> learnPace(std::size_t count);
  // How long a frame of a long count lasted while learning the pace.
  std::chrono::milliseconds framePeriod() const { return framePeriod_; }

  struct Appearance {
    int entry;
    Clock::time_point notBefore;  // the last look that still saw the entry before
  };
  // Waits for the entry on screen to change and says when that happened, to within one look.
  std::optional<Appearance> nextEntry(std::chrono::milliseconds timeout = 30s);
  // Watches until the entry on screen has not changed for `quiet` (by default: for several
  // frames of a long count); returns what it saw, the entry at rest last. Fails the test if it
  // never comes to rest.
  std::vector<int> watchUntilRest(std::optional<std::chrono::milliseconds> quiet = {},
                                  std::chrono::milliseconds timeout = 120s);
  std::optional<int> settle(std::optional<std::chrono::milliseconds> quiet = {});
  // True when `entry` is on screen throughout `period`.
  bool staysAt(int entry, std::chrono::milliseconds period);

  void key(const std::string& keysym) const;
  // Moves the pointer to a pixel of the window (may lie outside it).
  void moveTo(int x, int y) const;
  void click(int times = 1, std::chrono::milliseconds between = 100ms) const;
  void xdotool(std::vector<std::string> arguments) const;

  // Waits for the program to end; its exit status, or nothing (and a failure) on timeout.
  std::optional<int> waitExit(std::chrono::milliseconds timeout = 30s);

 private:
  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<WindowManager> windowManager_;
  std::unique_ptr<DeckMatcher> deck_;
  std::unique_ptr<ChildProcess> program_;
  std::string window_;
  std::chrono::milliseconds framePeriod_ = 0ms;
  std::chrono::milliseconds longFrame_ = 1s;
};

// Stops the start-up run, then makes every later count zero (the pointer at the picture's
// top-left), so that a picture that stays put is known to be stopped. Returns the entry it
// stopped at; fails the test and returns nothing if it does not stop.
std::optional<int> stopAtFullSpeed(PlayerSession& session);

// Appends what a later watch saw, leaving out an entry that merely goes on from the last.
void appendSeen(std::vector<int>& seen, const std::vector<int>& more);
// The step from one entry to the next within a lift, in -11..12.
int stepBetween(int from, int to);
// The steps between consecutive entries of a watched sequence.
std::vector<int> stepsOf(const std::vector<int>& entries);
// Entry `frame` steps on within the lift of `entry`.
int entryPlus(int entry, int frames);

}  // namespace e2e
