#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "bench/micro/deck_decoding.h"
#include "bench/micro/deck_memory.h"
#include "bench/micro/frame_files.h"
#include "forms/jpeg_decoder.h"

namespace {

const std::vector<bench::JpegBytes>& deckFiles() {
  static const std::vector<bench::JpegBytes> files = bench::readDeckFiles();
  return files;
}

void decodeOneFrame(benchmark::State& state) {
  const bench::JpegBytes& jpeg = deckFiles().front();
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

// As a program's start-up does it: into fresh memory, so every page of the deck (56.6 MB) is
// first touched, and faulted in, by the decoders. With the second argument 1 the memory is
// offered transparent huge pages, which cuts the faults 512-fold.
void decodeDeckFresh(benchmark::State& state) {
  const std::size_t bytes = deckFiles().size() * bench::kFramePixels * sizeof(std::uint32_t);
  for (auto _ : state) {
    bench::DeckMemory deck(bytes, state.range(1) != 0);
    bench::decodeDeckInto(deckFiles(), deck.pixels(), static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(deck.pixels());
  }
  countFrames(state);
}

const int kCores = static_cast<int>(std::thread::hardware_concurrency());
BENCHMARK(decodeDeck)->Arg(1)->Arg(kCores)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(decodeDeckFresh)
    ->Args({1, 0})
    ->Args({kCores, 0})
    ->Args({kCores, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
