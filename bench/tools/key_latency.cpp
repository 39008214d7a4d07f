// Times key presses to the screen: from a key press sent through XTest (the time stamped just
// before sending) to the arrival of the damage report after which the window shows a
// different picture.
//
//   key_latency [--keys KEYSYM,...] [--gap MS] WINDOW_ID PRESSES
//
// The program must show the same picture until a key changes it, as the player does when it
// is stopped: it may redraw that picture every pass, since each report is checked against the
// window's contents before the key. The keys are sent in turn (default KP_Multiply,KP_Divide),
// each released once its picture is seen, then GAP ms (default 40) pass before the next.
// The window's contents are read after each batch of reports; where more reports came in
// during a read, the change is timed at the read's end. So the time is late by at most one
// read (a round trip and a copy of the window), which is long when the program floods the
// server: the earliest the report can have arrived is printed beside it. The window is given
// the keyboard focus first.
//
// Prints a line a press, in milliseconds from the send: the time to the screen, the earliest it
// can have been, and the time the server delivered the press (this client selects key presses
// on the window too). To stderr: how many presses changed the picture again afterwards, how
// many changed nothing before the timeout, how many were timed at the end of a read.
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
  // The server sends this client the key press too, when it sends it to the program.
  double delivered = 0;
  XSelectInput(display, window, KeyPressMask);
  if (!settle(snapshot)) {
    std::fprintf(stderr, "key_latency: the window's picture keeps changing (not stopped?)\n");
    return 1;
  }

  int changedAgain = 0, unchanged = 0, timedAtReadEnd = 0;
  std::vector<std::uint8_t> after;
  for (int press = 0; press < presses; ++press) {
    // Reports only while a press is timed: between presses they would only pile up.
    bench::WindowDamage damage(display, window);
    damage.onOtherEvent([&delivered](const XEvent& event) {
      if (event.type == KeyPress && delivered == 0) delivered = bench::monotonicNow();
    });
    const std::vector<std::uint8_t> before = snapshot.take();
    if (!after.empty() && before != after) ++changedAgain;
    const KeyCode code = codes[static_cast<std::size_t>(press) % codes.size()];
    delivered = 0;
    const double sent = bench::monotonicNow();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    // The report of the new picture arrived after `earliest` and by `seen`.
    double seen = 0, earliest = sent;
    while (seen == 0 && damage.next(sent + kKeyTimeout)) {
      // One read for all reports in by now, so that a fast program cannot make a backlog.
      damage.takeArrived();
      const double reported = bench::monotonicNow();
      after = snapshot.take();
      // Reports that came in with the read's reply are of draws made before it: the change
      // may be theirs, and they arrived after `reported`.
      const bool drawnSince = damage.takeRead() > 0;
      if (after == before) {
        // What the read saw was drawn before any later report was sent.
        earliest = reported;
        continue;
      }
      seen = drawnSince ? bench::monotonicNow() : reported;
      if (drawnSince) ++timedAtReadEnd;
    }
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    if (seen == 0) {
      ++unchanged;
      after.clear();
    } else {
      // A press seen only with the reply of a read was delivered by then.
      std::printf("%.3f %.3f %.3f\n", (seen - sent) * 1e3, (earliest - sent) * 1e3,
                  ((delivered > 0 ? delivered : seen) - sent) * 1e3);
    }
    bench::sleepUntil(bench::monotonicNow() + gap);
  }
  // The last press's picture must also have stayed.
  if (!after.empty() && snapshot.take() != after) ++changedAgain;
  std::fprintf(stderr,
               "key_latency: %d presses, %d changed the picture again, %d changed nothing, %d "
               "timed at the end of a read\n",
               presses, changedAgain, unchanged, timedAtReadEnd);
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
