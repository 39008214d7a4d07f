/*
 * Checks that FormEventRouter turns raw SDL events into calls on a form's handlers, which
 * RecordingForm writes down as strings. Each fixture helper builds one zeroed SDL_Event, fills
 * only the fields the router reads and routes it at once, so a test is a run of helper calls
 * followed by one comparison of the whole call list. Press times come from one of two places: an
 * X11 ButtonPress wrapped in a window-manager message and routed just before SDL's own button
 * event, or SDL timestamps alone.
 */
#include "forms/sdl/form_event_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/program_end.h"
#include "player/form1_description.h"

// Last: Xlib's macros (None, ...) would break the test framework's headers.
#include <SDL_syswm.h>

namespace {

// Writes down each handler call.
class RecordingForm : public forms::FormEvents {
 public:
  std::vector<std::string> calls;
  void Activate() override { calls.push_back("Activate"); }
  void Picture1_Click() override { calls.push_back("Click"); }
  void Picture1_DblClick() override { calls.push_back("DblClick"); }
  void Picture1_KeyPress(std::int16_t& key) override {
    calls.push_back("Key " + std::to_string(key));
  }
  void Picture1_MouseMove(std::int16_t& button, std::int16_t&, float& x, float& y) override {
    calls.push_back("Move " + std::to_string(button) + " " + std::to_string(x) + " " +
                    std::to_string(y));
  }
};

class FormEventRouterTest : public testing::Test {
 protected:
  FormEventRouterTest() : router_(form_, player::form1Description().picture1) {}

  void windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    router_.route(event);
  }
  // A left press as the X server stamped it, then SDL's own button event, stamped `pumpMs`.
  void press(unsigned long serverMs, int x, int y, Uint32 pumpMs = 0) {
    XEvent xevent{};
    xevent.type = ButtonPress;
    xevent.xbutton.button = Button1;
    xevent.xbutton.time = serverMs;
    xevent.xbutton.x = x;
    xevent.xbutton.y = y;
    // The message lives on this stack frame and the event only points to it, so the pointer is
    // valid only while route runs.
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event = xevent;
    SDL_Event event{};
    event.type = SDL_SYSWMEVENT;
    event.syswm.msg = &message;
    router_.route(event);
    // The SDL event is routed after the X event, and its timestamp defaults to 0, so only the
    // server time differs between presses.
    button(SDL_MOUSEBUTTONDOWN, x, y, pumpMs);
  }
  void button(Uint32 type, int x, int y, Uint32 timestamp = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.timestamp = timestamp;
    router_.route(event);
  }
  void release(int x, int y) { button(SDL_MOUSEBUTTONUP, x, y); }
  void move(int x, int y, Uint32 state = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = state;
    router_.route(event);
  }
  void key(SDL_Keycode sym) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    router_.route(event);
  }
  void text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // SDL_strlcpy cuts the text to the event's fixed buffer and always ends it with a null.
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    router_.route(event);
  }

  // Declared before router_, so it is built first, because the router's constructor is given a
  // reference to it.
  RecordingForm form_;
  forms::sdl::FormEventRouter router_;
};

// Of the shown and focus events, only one Activate is raised, and regaining focus after losing it
// raises none.
TEST_F(FormEventRouterTest, ActivatesOnlyTheFirstTimeTheWindowBecomesActive) {
  windowEvent(SDL_WINDOWEVENT_SHOWN);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Activate"}));
}

// The presses are 200 ms and one pixel apart, so the second one is a double click and its release
// gives no second Click.
TEST_F(FormEventRouterTest, ClickOnReleaseAndDblClickOnTheSecondPress) {
  press(1000, 50, 50);
  release(50, 50);
  press(1200, 51, 50);
  release(51, 50);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Click", "DblClick"}));
}

TEST_F(FormEventRouterTest, SlowClicksHandledTogetherStayTwoClicks) {
  // Pumped in the same instant, but 600 ms apart at the server.
  press(1000, 50, 50, 9000);
  release(50, 50);
  press(1600, 50, 50, 9000);
  release(50, 50);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Click", "Click"}));
}

// No window-manager messages are routed here, so the SDL timestamps 1000 and 1100 decide the pair.
TEST_F(FormEventRouterTest, WithoutServerTimesSdlTimesJudge) {
  button(SDL_MOUSEBUTTONDOWN, 50, 50, 1000);
  release(50, 50);
  button(SDL_MOUSEBUTTONDOWN, 50, 50, 1100);
  release(50, 50);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Click", "DblClick"}));
}

TEST_F(FormEventRouterTest, MovesInPicture1sScaleOncePerPosition) {
  move(2, 2);
  move(2, 2);  // a report of where it already was
  // The expectations fit an origin at (2,2) with 0.029296875 per pixel across and 0.0390625 down:
  // 507 × 0.029296875 = 14.853516 and 381 × 0.0390625 = 14.882812. SDL_BUTTON_LMASK is reported as
  // button 1.
  move(509, 383, SDL_BUTTON_LMASK);
  // Positions left of and above the origin go negative: -2 and -12 pixels give -0.058594 and
  // -0.468750.
  move(0, -10, SDL_BUTTON_LMASK);
  EXPECT_EQ(form_.calls,
            (std::vector<std::string>{"Move 0 0.000000 0.000000", "Move 1 14.853516 14.882812",
                                      "Move 1 -0.058594 -0.468750"}));
}

TEST_F(FormEventRouterTest, KeysGiveCharacterCodes) {
  key(SDLK_ESCAPE);
  key(SDLK_RETURN);
  key(SDLK_LEFT);  // no character
  key(SDLK_PLUS);  // its character comes as text
  text("+");
  // Each character of one text event gives its own KeyPress, so this two-character text yields two
  // calls.
  text("\xC3\xA9*");
  EXPECT_EQ(form_.calls,
            (std::vector<std::string>{"Key 27", "Key 13", "Key 43", "Key 233", "Key 42"}));
}

// Two left presses 100 ms apart by SDL timestamps make a double click, and the ProgramEnd thrown
// from its handler must come out of route uncaught.
TEST_F(FormEventRouterTest, AHandlersEndPassesThrough) {
  class EndingForm : public RecordingForm {
    void Picture1_DblClick() override { throw forms::ProgramEnd{}; }
  } ending;
  forms::sdl::FormEventRouter router(ending, player::form1Description().picture1);
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.timestamp = 100;
  router.route(event);
  event.type = SDL_MOUSEBUTTONUP;
  router.route(event);
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.timestamp = 200;
  EXPECT_THROW(router.route(event), forms::ProgramEnd);
}

}  // namespace
