/*
 * Implements a scripted forms::Runtime for tests. run points the runtime at a form, delivers the
 * beforeActivate events, calls Activate, and maps how Activate leaves into an Outcome. While
 * Activate runs, the form's calls to holderPicture, showPicture, doEvents, clearForm and
 * countedLoop are recorded, and any of them can be made to fail. doEvents counts as a loading pump
 * until the first countedLoop call and as a loop pump after it, and it throws ScriptDone at the
 * last pass to unwind out of Activate.
 */
#include "tests/support/scripted_runtime.h"

#include <charconv>
#include <cmath>

#include "forms/program_end.h"
#include "forms/runtime_error.h"

namespace script {
namespace {

// Thrown only by doEvents and caught only by run.
struct ScriptDone {};

// Overloaded lambdas for std::visit.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

}  // namespace

ScriptedRuntime::ScriptedRuntime() {
  for (int holder = 1; holder <= kHolderCount; ++holder) {
    pictures_.push_back(std::make_shared<HolderPicture>(holder));
  }
}

Outcome ScriptedRuntime::run(forms::FormEvents& form) {
  form_ = &form;
  try {
    deliver(beforeActivate);
    form.Activate();
  } catch (const forms::ProgramEnd&) {
    return {Ending::Ended, {}};
  } catch (const forms::RuntimeError& error) {
    return {Ending::ErrorReport, error.what()};
  } catch (const ScriptDone&) {
    return {Ending::ScriptDone, {}};
  }
  // If Activate returns normally, that is reported as an error with this text.
  return {Ending::ErrorReport, "Activate returned"};
}

std::vector<int> ScriptedRuntime::loopEntries() const {
  std::vector<int> entries;
  // Starts at 1, so the first show is left out.
  for (std::size_t i = 1; i < shows.size(); ++i) entries.push_back(shows[i].deckEntry);
  return entries;
}

forms::PictureRef ScriptedRuntime::holderPicture(std::string_view holderName) {
  holdersAsked.emplace_back(holderName);
  int number = 0;
  const std::string_view prefix = "Image";
  if (holderName.substr(0, prefix.size()) == prefix) {
    std::string_view digits = holderName.substr(prefix.size());
    // With no digits, or a number out of range for int, number stays 0. Trailing characters are
    // ignored, so Image7x reads as 7.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
  }
  if (number < 1 || number > kHolderCount) {
    throw forms::RuntimeError("no control named " + std::string(holderName));
  }
  if (holderWithoutPicture == number) {
    throw forms::RuntimeError(std::string(holderName) + " has no picture");
  }
  return pictures_[static_cast<std::size_t>(number - 1)];
}

bool ScriptedRuntime::showPicture(forms::PictureRef picture) {
  // A refused show is not recorded, so the next show gets the same number.
  const int number = static_cast<int>(shows.size()) + 1;
  if (failShowNumber == number) return false;
  const auto& holder = dynamic_cast<const HolderPicture&>(*picture);
  shows.push_back({holder.holder() - 1, loadingPumps + loopPumps});
  return true;
}

void ScriptedRuntime::doEvents() {
  if (counts.empty()) {
    ++loadingPumps;
    holdersAskedAtLoadingPump.push_back(holdersAsked.size());
    // operator[] gives an empty list for a pump with no scripted events.
    deliver(atLoadingPump[loadingPumps]);
    return;
  }
  const int pass = ++loopPumps;
  if (afterPass) afterPass(pass);
  deliver(atLoopPump[pass]);
  // This pass's events are delivered before the script ends.
  if (pass >= passes) throw ScriptDone{};
}

std::int64_t countedSteps(const forms::Variant& start, const forms::Variant& end,
                          const forms::Variant& step) {
  // The negated test also gives 0 for a NaN step. For start 1, end 10 and step 2, floor(9 / 2) + 1
  // gives 5 steps.
  if (!(step.number() > 0) || end < start) return 0;
  return static_cast<std::int64_t>(std::floor((end.number() - start.number()) / step.number())) + 1;
}

bool ScriptedRuntime::clearForm() {
  if (failClear) return false;
  cleared = true;
  return true;
}

void ScriptedRuntime::countedLoop(const forms::Variant& start, const forms::Variant& end,
                                  const forms::Variant& step) {
  counts.push_back(countedSteps(start, end, step));
}

void ScriptedRuntime::deliver(const std::vector<Event>& events) {
  for (const Event& event : events) {
    std::visit(Overloaded{
                   [&](Key key) { form_->Picture1_KeyPress(key.code); },
                   [&](Move move) {
                     std::int16_t button = 0, shift = 0;
                     form_->Picture1_MouseMove(button, shift, move.x, move.y);
                   },
                   [&](Click) { form_->Picture1_Click(); },
                   [&](DblClick) { form_->Picture1_DblClick(); },
               },
               event);
  }
}

}  // namespace script
