#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "forms/form_events.h"
#include "forms/runtime.h"

namespace script {

// How many steps the runtime's counted loop makes, worked out instead of counted: the scripted
// runtime reports counts without spending them.
std::int64_t countedSteps(const forms::Variant& start, const forms::Variant& end,
                          const forms::Variant& step);

struct Key {
  std::int16_t code;
};
struct Move {
  float x;
  float y;
};
struct Click {};
struct DblClick {};
using Event = std::variant<Key, Move, Click, DblClick>;

// A picture that only knows which holder carries it.
class HolderPicture : public forms::Picture {
 public:
  explicit HolderPicture(int holder) : holder_(holder) {}
  int width() const override { return 512; }
  int height() const override { return 384; }
  int holder() const { return holder_; }

 private:
  int holder_;
};

struct Show {
  int deckEntry;    // holder number - 1
  int pumpsBefore;  // pumps made before this show
};

enum class Ending { Ended, ErrorReport, ScriptDone };

struct Outcome {
  Ending ending;
  std::string error;  // the error report's text when ending is ErrorReport
};

// A runtime for tests: delivers chosen events before Activate, at chosen loading pumps and at
// chosen loop pumps, records every show, pump and count, and turns end, the error report and
// the end of the script into an Outcome. Counts are reported, not spent.
class ScriptedRuntime : public forms::Runtime {
 public:
  // The window it stands in for has Image1..Image72.
  static constexpr int kHolderCount = 72;

  ScriptedRuntime();

  // --- the script ---
  std::vector<Event> beforeActivate;
  std::map<int, std::vector<Event>> atLoadingPump;  // keyed 1..71
  std::map<int, std::vector<Event>> atLoopPump;     // keyed by pass, from 1
  // Runs at the pump of each pass, before that pump's events: sees the state the pass left.
  std::function<void(int pass)> afterPass;
  int passes = 8;  // the loop is stopped at the pump of this pass

  // --- faults to inject ---
  std::optional<int> failShowNumber;  // the nth show (from 1) fails
  bool failClear = false;
  std::optional<int> holderWithoutPicture;

  // --- what happened ---
  std::vector<std::string> holdersAsked;
  std::vector<Show> shows;
  std::vector<std::int64_t> counts;  // steps of each counted loop
  int loadingPumps = 0;
  std::vector<std::size_t> holdersAskedAtLoadingPump;
  int loopPumps = 0;
  bool cleared = false;

  Outcome run(forms::FormEvents& form);

  // Deck entries of the loop's shows (the loading show of entry 0 left out).
  std::vector<int> loopEntries() const;

  // forms::Runtime
  forms::PictureRef holderPicture(std::string_view holderName) override;
  bool showPicture(forms::PictureRef picture) override;
  void doEvents() override;
  bool clearForm() override;
  void countedLoop(const forms::Variant& start, const forms::Variant& end,
                   const forms::Variant& step) override;

 private:
  void deliver(const std::vector<Event>& events);

  forms::FormEvents* form_ = nullptr;
  std::vector<forms::PictureRef> pictures_;
};

}  // namespace script
