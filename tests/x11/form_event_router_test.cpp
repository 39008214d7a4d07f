#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/program_end.h"
#include "player/form1_description.h"

// Last: Xlib's macros (None, ...) would break the test framework's headers.
#include "forms/x11/form_event_router.h"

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
  void Picture1_MouseMove(std::int16_t& button, std::int16_t& shift, float& x, float& y) override {
    calls.push_back("Move " + std::to_string(button) + " " + std::to_string(shift) + " " +
                    std::to_string(x) + " " + std::to_string(y));
  }
};

class FormEventRouterTest : public testing::Test {
 protected:
  FormEventRouterTest()
      : geometry_(player::form1Description().picture1, 512, 384),
        router_(form_, geometry_, [this](XKeyEvent& event) {
          return std::vector<std::int16_t>(event.keycode, static_cast<std::int16_t>(event.state));
        }) {}

  void focusIn(int detail = NotifyNonlinear) {
    XEvent event{};
    event.type = FocusIn;
    event.xfocus.detail = detail;
    router_.route(event);
  }
  void button(int type, unsigned long timeMs, int x, int y, unsigned int which = Button1) {
    XEvent event{};
    event.type = type;
    event.xbutton.button = which;
    event.xbutton.time = timeMs;
    event.xbutton.x = x;
    event.xbutton.y = y;
    router_.route(event);
  }
  void click(unsigned long timeMs, int x, int y) {
    button(ButtonPress, timeMs, x, y);
    button(ButtonRelease, timeMs + 50, x, y);
  }
  void move(int x, int y, unsigned int state = 0) {
    XEvent event{};
    event.type = MotionNotify;
    event.xmotion.x = x;
    event.xmotion.y = y;
    event.xmotion.state = state;
    router_.route(event);
  }
  // The fake key lookup gives `count` codes of `code`.
  void key(unsigned int count, unsigned int code) {
    XEvent event{};
    event.type = KeyPress;
    event.xkey.keycode = count;
    event.xkey.state = code;
    router_.route(event);
  }

  RecordingForm form_;
  forms::x11::PictureBoxGeometry geometry_;
  forms::x11::FormEventRouter router_;
};

TEST_F(FormEventRouterTest, ActivatesOnceWhenTheWindowItselfGetsTheFocus) {
  focusIn(NotifyPointer);  // keys follow the pointer: not the window's focus
  focusIn(NotifyInferior);
  focusIn(NotifyNonlinear);
  focusIn(NotifyNonlinear);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Activate"}));
}

TEST_F(FormEventRouterTest, ClicksAndDoubleClicksByTheServersTimes) {
  click(1000, 50, 50);
  click(1200, 51, 50);  // a double click: no Click on its release
  click(5000, 50, 50);
  click(5600, 50, 50);  // 600 ms on: two clicks, however late they are handled
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Click", "DblClick", "Click", "Click"}));
}

TEST_F(FormEventRouterTest, TheSunkenEdgeIsNoSurface) {
  // Presses on the edge count for nothing: not even the first half of a double click.
  click(1000, 1, 100);
  click(1100, 510, 100);
  click(1200, 100, 0);
  move(0, 0);
  move(511, 200);
  click(5000, 2, 2);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Click"}));
}

TEST_F(FormEventRouterTest, OtherButtonsAreNoClicks) {
  button(ButtonPress, 1000, 50, 50, Button3);
  button(ButtonRelease, 1050, 50, 50, Button3);
  button(ButtonPress, 1100, 50, 50, Button4);
  EXPECT_TRUE(form_.calls.empty());
}

TEST_F(FormEventRouterTest, MovesInPicture1sScaleOncePerPosition) {
  move(2, 2);
  move(2, 2);  // a report of where it already was
  move(509, 383, Button1Mask | ShiftMask | ControlMask);
  // Outside the window only while a button holds the pointer, which is when the server sends it.
  move(0, -10, Button1Mask);
  move(700, 500, Button1Mask);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{
                             "Move 0 0 0.000000 0.000000", "Move 1 3 14.853516 14.882812",
                             "Move 1 0 -0.058594 -0.468750", "Move 1 0 20.449219 19.453125"}));
}

TEST_F(FormEventRouterTest, EachCharacterTypedIsAKeyPress) {
  key(1, 43);
  key(0, 0);  // typed nothing
  key(2, 0xD83D);
  EXPECT_EQ(form_.calls, (std::vector<std::string>{"Key 43", "Key -10179", "Key -10179"}));
}

TEST_F(FormEventRouterTest, AHandlersEndPassesThrough) {
  class EndingForm : public RecordingForm {
    void Picture1_DblClick() override { throw forms::ProgramEnd{}; }
  } ending;
  forms::x11::FormEventRouter router(ending, geometry_,
                                     [](XKeyEvent&) { return std::vector<std::int16_t>{}; });
  XEvent event{};
  event.type = ButtonPress;
  event.xbutton.button = Button1;
  event.xbutton.x = event.xbutton.y = 50;
  event.xbutton.time = 100;
  router.route(event);
  event.xbutton.time = 200;
  EXPECT_THROW(router.route(event), forms::ProgramEnd);
}

}  // namespace
