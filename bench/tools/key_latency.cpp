// Times key presses to the screen: from a key press sent through XTest (the time stamped just
// before sending) to the damage report after which the window shows a different picture.
//
//   key_latency [--keys KEYSYM,...] [--gap MS] WINDOW_ID PRESSES
//
// The program must show the same picture until a key changes it, as the player does when it
// is stopped: it may redraw that picture every pass, since each report is checked against the
// window's contents before the key. The keys are sent in turn (default KP_Multiply,KP_Divide),
// each released once its picture is seen, then GAP ms (default 40) pass before the next.
// Prints one time in milliseconds a line; to stderr, how many presses changed the picture
// again afterwards and how many changed nothing before the timeout. The times are late by up
// to one read of the window (a round trip and a copy of its contents). The window is given the
// keyboard focus first.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "bench/tools/monotonic_clock.h"
#include "bench/tools/window_damage.h"
#include "bench/tools/window_snapshot.h"

namespace {

constexpr double kKeyTimeout = 2.0;
constexpr double kSettleTimeout = 5.0;
constexpr double kSettleSpan = 0.1;

[[noreturn]] void usage() {
  std::fprintf(stderr, "usage: key_latency [--keys KEYSYM,...] [--gap MS] WINDOW_ID PRESSES\n");
  std::exit(2);
}

std::vector<KeyCode> keyCodes(Display* display, const std::string& names) {
  std::vector<KeyCode> codes;
  std::istringstream list(names);
  for (std::string name; std::getline(list, name, ',');) {
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
      std::fprintf(stderr, "key_latency: no key for the key symbol '%s'\n", name.c_str());
      std::exit(2);
    }
    codes.push_back(code);
  }
  if (codes.empty()) usage();
  return codes;
}

// Waits until the window keeps the same picture for a while: the program is idle or stopped.
bool settle(bench::WindowSnapshot& snapshot) {
  const double deadline = bench::monotonicNow() + kSettleTimeout;
  std::vector<std::uint8_t> before = snapshot.take();
  while (bench::monotonicNow() < deadline) {
    bench::sleepUntil(bench::monotonicNow() + kSettleSpan);
    std::vector<std::uint8_t> now = snapshot.take();
    if (now == before) return true;
    before = std::move(now);
  }
  return false;
}

// Sends the presses and prints their times; 0 when at least one changed the picture.
int measure(Display* display, Window window, const std::vector<KeyCode>& codes, int presses,
            double gap) {
  // Keys go to the focus; one window closed before may have left none.
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  bench::WindowSnapshot snapshot(display, window);
  bench::WindowDamage damage(display, window);
  if (!settle(snapshot)) {
    std::fprintf(stderr, "key_latency: the window's picture keeps changing (not stopped?)\n");
    return 1;
  }

  int changedAgain = 0, unchanged = 0;
  std::vector<std::uint8_t> after;
  for (int press = 0; press < presses; ++press) {
    damage.drop();
    const std::vector<std::uint8_t> before = snapshot.take();
    if (!after.empty() && before != after) ++changedAgain;
    const KeyCode code = codes[static_cast<std::size_t>(press) % codes.size()];
    const double sent = bench::monotonicNow();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    double seen = 0;
    while (seen == 0 && damage.next(sent + kKeyTimeout)) {
      const double reported = bench::monotonicNow();
      after = snapshot.take();
      if (after != before) seen = reported;
    }
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    if (seen == 0) {
      ++unchanged;
      after.clear();
    } else {
      std::printf("%.3f\n", (seen - sent) * 1e3);
    }
    bench::sleepUntil(bench::monotonicNow() + gap);
  }
  // The last press's picture must also have stayed.
  if (!after.empty() && snapshot.take() != after) ++changedAgain;
  std::fprintf(stderr,
               "key_latency: %d presses, %d changed the picture again, %d changed nothing\n",
               presses, changedAgain, unchanged);
  return unchanged == presses ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string keys = "KP_Multiply,KP_Divide";
  double gap = 0.040;
  int arg = 1;
  for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
    if (std::strcmp(argv[arg], "--keys") == 0) {
      keys = argv[arg + 1];
    } else if (std::strcmp(argv[arg], "--gap") == 0) {
      gap = std::atof(argv[arg + 1]) * 1e-3;
    } else {
      usage();
    }
  }
  if (argc - arg != 2) usage();
  const auto window = static_cast<Window>(std::strtoul(argv[arg], nullptr, 0));
  const int presses = std::atoi(argv[arg + 1]);

  Display* display = bench::openDisplayOrExit("key_latency");
  int unused = 0;
  if (!XTestQueryExtension(display, &unused, &unused, &unused, &unused)) {
    std::fprintf(stderr, "key_latency: the X server has no XTest\n");
    return 2;
  }
  const int status = measure(display, window, keyCodes(display, keys), presses, gap);
  XCloseDisplay(display);
  return status;
}
