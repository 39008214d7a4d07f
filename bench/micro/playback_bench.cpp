#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/form_events.h"
#include "forms/x11/x11_runtime.h"
#include "player/form1_description.h"

namespace {

// Plays lift 0 as the player does at k = 0: one show and one pump a pass, nothing in between.
// It runs as the form's Activate, inside the runtime's own dispatcher, on the real window; a
// show is one put, from shared memory where the server has MIT-SHM. The argument is how many
// frames the passes cycle through: 24 as the player does, or 1, as a loop showing one picture.
class PlaybackForm : public forms::FormEvents {
 public:
  PlaybackForm(forms::x11::X11Runtime& runtime, benchmark::State& state)
      : runtime_(runtime), state_(state) {}

  void Activate() override {
    std::vector<forms::PictureRef> lift;
    for (int frame = 1; frame <= state_.range(0); ++frame) {
      lift.push_back(runtime_.holderPicture("Image" + std::to_string(frame)));
    }
    std::size_t next = 0;
    for (auto _ : state_) {
      if (!runtime_.showPicture(lift[next])) state_.SkipWithError("a show failed");
      runtime_.doEvents();
      next = (next + 1) % lift.size();
    }
    state_.counters["shared_memory"] = runtime_.sharesPictures() ? 1 : 0;
    runtime_.endProgram();
  }
  void Picture1_Click() override {}
  void Picture1_DblClick() override {}
  void Picture1_KeyPress(std::int16_t&) override {}
  void Picture1_MouseMove(std::int16_t&, std::int16_t&, float&, float&) override {}

 private:
  forms::x11::X11Runtime& runtime_;
  benchmark::State& state_;
};

void playbackPass(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs an X display (run under Xvfb)");
    for (auto _ : state) {
    }
    return;
  }
  static const forms::WindowDescription description = player::form1Description();
  forms::x11::X11Runtime runtime(description, "playback_bench");
  PlaybackForm form(runtime, state);
  try {
    runtime.run(form);
  } catch (const forms::ProgramEnd&) {
  }
}
BENCHMARK(playbackPass)->Arg(24)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
