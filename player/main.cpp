/*
 * Runs Form1 in an X window under the program's name with any directory stripped, or under
 * stereo_player when argv[0] is absent.
 */
#include <memory>
#include <string>

#include "forms/x11/run_form.h"
#include "player/form1.h"
#include "player/form1_description.h"

int main(int argc, char** argv) {
  const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "stereo_player";
  return forms::x11::runForm(
      player::form1Description(),
      [](forms::Runtime& runtime) { return std::make_unique<player::Form1>(runtime); },
      program.substr(program.find_last_of('/') + 1));
}
