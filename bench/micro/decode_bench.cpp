#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "bench/micro/deck_decoding.h"
#include "bench/micro/deck_memory.h"
#include "forms/jpeg_decoder.h"
#include "tools/framegen/committed_deck.h"

namespace {

const std::vector<framegen::FrameBytes>& deckFiles() {
  static const std::vector<framegen::FrameBytes> files = framegen::readDeck();
  return files;
}

void decodeOneFrame(benchmark::State& state) {
  const framegen::FrameBytes& jpeg = deckFiles().front();
  for (auto _ : state) {
    forms::DecodedImage image = forms::decodeJpeg(jpeg);
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(decodeOneFrame)->Unit(benchmark::kMicrosecond);

void countFrames(benchmark::State& state) {
  state.counters["frames_per_s"] = benchmark::Counter(
      static_cast<double>(deckFiles().size()), benchmark::Counter::kIsIterationInvariantRate);
}

// The decoding alone: the deck's memory is reused, so its pages are already mapped.
void decodeDeck(benchmark::State& state) {
  std::vector<std::uint32_t> deck(deckFiles().size() * bench::kFramePixels);
  for (auto _ : state) {
    bench::decodeDeckInto(deckFiles(), deck.data(), static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(deck.data());
  }
  countFrames(state);
}

// Page faults (minor and major) of the whole process so far.
long pageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

enum Populate { kFaultOnTouch, kPopulateWholeFirst, kPopulateEachFrame };

// As a program's start-up does it: into fresh memory, so every page of the deck (56.6 MB) is
// first touched by the decoders, or faulted in beforehand by MADV_POPULATE_WRITE: on the whole
// block from one thread before decoding, or frame by frame by the decoding threads. Arguments:
// threads, backing (a bench::DeckBacking), populate (a Populate). Only the allocation, the
// populating and the decoding are timed; giving the memory back is not.
void decodeDeckFresh(benchmark::State& state) {
  const auto threads = static_cast<int>(state.range(0));
  const auto backing = static_cast<bench::DeckBacking>(state.range(1));
  const auto populate = static_cast<Populate>(state.range(2));
  const std::size_t bytes = deckFiles().size() * bench::kFrameBytes;
  long faults = 0;
  for (auto _ : state) {
    const long faultsBefore = pageFaults();
    std::optional<bench::DeckMemory> deck(std::in_place, bytes, backing);
    bool populated = true;
    if (populate == kPopulateWholeFirst)
      populated = bench::populateForWriting(deck->pixels(), bytes);
    populated = bench::decodeDeckInto(deckFiles(), deck->pixels(), threads,
                                      populate == kPopulateEachFrame) &&
                populated;
    benchmark::DoNotOptimize(deck->pixels());
    faults += pageFaults() - faultsBefore;
    if (!populated) state.SkipWithError("MADV_POPULATE_WRITE refused (needs Linux 5.14)");
    state.PauseTiming();
    deck.reset();
    state.ResumeTiming();
  }
  countFrames(state);
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

const int kCores = static_cast<int>(std::thread::hardware_concurrency());
BENCHMARK(decodeDeck)->Arg(1)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();
void freshDeckCases(benchmark::internal::Benchmark* bench) {
  using enum bench::DeckBacking;
  bench->ArgNames({"threads", "backing", "populate"});
  bench->Args({1, static_cast<int>(anonymous), kFaultOnTouch});
  for (bench::DeckBacking backing : {anonymous, sysvShared, memfdShared}) {
    for (Populate populate : {kFaultOnTouch, kPopulateWholeFirst, kPopulateEachFrame}) {
      bench->Args({kCores, static_cast<int>(backing), populate});
    }
  }
  bench->Args({kCores, static_cast<int>(anonymousHuge), kFaultOnTouch});
}
BENCHMARK(decodeDeckFresh)->Apply(freshDeckCases)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
