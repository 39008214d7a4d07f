#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/form_events.h"
#include "forms/sdl/sdl_runtime.h"
#include "player/form1_description.h"

namespace {

// Plays lift 0 as the player does at k = 0: one show and one pump a pass, nothing in between.
// It runs as the form's Activate, inside the runtime's own dispatcher, on the real window. The
// argument is how many frames the passes cycle through: 24 as the player does, or 1, which keeps
// the copied picture in the cache as a loop showing one picture would.
class PlaybackForm : public forms::FormEvents {
 public:
  PlaybackForm(forms::sdl::SdlRuntime& runtime, benchmark::State& state)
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
    runtime_.endProgram();
  }
  void Picture1_Click() override {}
  void Picture1_DblClick() override {}
  void Picture1_KeyPress(std::int16_t&) override {}
  void Picture1_MouseMove(std::int16_t&, std::int16_t&, float&, float&) override {}

 private:
  forms::sdl::SdlRuntime& runtime_;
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
  forms::sdl::SdlRuntime runtime(description, "playback_bench");
  PlaybackForm form(runtime, state);
  try {
    runtime.run(form);
  } catch (const forms::ProgramEnd&) {
  }
}
BENCHMARK(playbackPass)->Arg(24)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
