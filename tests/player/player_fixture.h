#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/form1.h"
#include "tests/support/scripted_runtime.h"

namespace player::testing {

using forms::Variant;
using script::Click;
using script::DblClick;
using script::Ending;
using script::Key;
using script::Move;

// Key events for the characters of a string, in order.
inline std::vector<script::Event> keys(std::u16string_view characters) {
  std::vector<script::Event> events;
  for (char16_t c : characters) events.push_back(Key{static_cast<std::int16_t>(c)});
  return events;
}

constexpr std::int16_t kEsc = 27;

// Names parameterized cases by their `name` field.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
    return param.param.name;
  }
};

// The player on a scripted runtime. Handlers can also be called directly on `form`.
class PlayerTest : public ::testing::Test {
 protected:
  script::Outcome run() { return runtime.run(form); }

  void move(float x, float y) {
    std::int16_t button = 0, shift = 0;
    form.Picture1_MouseMove(button, shift, x, y);
  }
  void press(char16_t c) {
    auto code = static_cast<std::int16_t>(c);
    form.Picture1_KeyPress(code);
  }

  script::ScriptedRuntime runtime;
  Form1 form{runtime};
};

}  // namespace player::testing
