// The least an SDL program can do per pass on the player's window settings: copy one prepared
// 512 x 384 picture onto the window's software surface, present it, pump events. No framebuffer
// acceleration, so no renderer and no vsync. The yardstick for the player's passes per second.
//
//   bare_loop [PICTURE.jpg]
//
// Ends on the window's close or Escape; then prints its own passes per second to stderr.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/micro/frame_files.h"
#include "forms/jpeg_decoder.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 384;

std::vector<std::uint32_t> preparedPixels(const char* path) {
  if (path != nullptr) return forms::decodeJpeg(bench::readFile(path)).pixels;
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels[y * kWidth + x] = static_cast<std::uint32_t>((x / 2) << 16 | (y * 2 / 3) << 8);
    }
  }
  return pixels;
}

bool pump() {
  SDL_Event event;
  bool more = true;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) more = false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) more = false;
  }
  return more;
}

int fail(const char* step) {
  std::fprintf(stderr, "bare_loop: %s: %s\n", step, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::uint32_t> pixels = preparedPixels(argc > 1 ? argv[1] : nullptr);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // As the runtime does: without a session bus, SDL would fork a bus launcher at start-up.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("starting video");
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_UNDEFINED,
                                        SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
  if (window == nullptr) return fail("creating the window");
  SDL_Surface* target = SDL_GetWindowSurface(window);
  // Prepared in the window's own format, so each copy is a plain copy, as the player's is.
  SDL_Surface* decoded = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32,
                                                            kWidth * 4, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* picture = target != nullptr && decoded != nullptr
                             ? SDL_ConvertSurface(decoded, target->format, 0)
                             : nullptr;
  if (picture == nullptr) return fail("preparing the picture");

  const Uint64 start = SDL_GetPerformanceCounter();
  long passes = 0;
  do {
    SDL_BlitSurface(picture, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window);
    ++passes;
  } while (pump());
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  std::fprintf(stderr, "bare_loop: %.1f passes/s\n", static_cast<double>(passes) / seconds);

  SDL_FreeSurface(picture);
  SDL_FreeSurface(decoded);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
