// The least an SDL program can do per pass on the player's window settings: copy one prepared
// 512 x 384 picture onto the window's software surface, present it, pump events. No framebuffer
// acceleration, so no renderer and no vsync. A yardstick for the player's passes and keys.
//
//   bare_loop [PICTURE.jpg [SECOND.jpg]]
//
// Any key but Escape steps to the other picture. Ends on the window's close or Escape; then
// prints its own passes per second to stderr.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "forms/jpeg_decoder.h"
#include "tools/framegen/committed_deck.h"

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 384;

std::vector<std::uint32_t> preparedPixels(const char* path) {
  if (path != nullptr) return forms::decodeJpeg(framegen::readFile(path)).pixels;
  std::vector<std::uint32_t> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      pixels[y * kWidth + x] = static_cast<std::uint32_t>((x / 2) << 16 | (y * 2 / 3) << 8);
    }
  }
  return pixels;
}

// Handles the queued events; false once the loop should end. A key steps `shown`.
bool pump(int pictures, int& shown) {
  SDL_Event event;
  bool more = true;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) more = false;
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) continue;
    if (event.key.keysym.sym == SDLK_ESCAPE) {
      more = false;
    } else {
      shown = (shown + 1) % pictures;
    }
  }
  return more;
}

int fail(const char* step) {
  std::fprintf(stderr, "bare_loop: %s: %s\n", step, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3) {
    std::fprintf(stderr, "usage: bare_loop [PICTURE.jpg [SECOND.jpg]]\n");
    return 2;
  }
  std::vector<std::vector<std::uint32_t>> pixels;
  for (int arg = 1; arg < argc || arg == 1; ++arg) {
    pixels.push_back(preparedPixels(arg < argc ? argv[arg] : nullptr));
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  // Without a session bus, SDL would fork a bus launcher at start-up.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("starting video");
  SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_UNDEFINED,
                                        SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
  if (window == nullptr) return fail("creating the window");
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return fail("getting the window surface");
  // Prepared in the window's own format, so each copy is a plain copy, as the player's is.
  std::vector<SDL_Surface*> pictures;
  for (std::vector<std::uint32_t>& picture : pixels) {
    SDL_Surface* decoded = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), kWidth, kHeight, 32,
                                                              kWidth * 4, SDL_PIXELFORMAT_RGB888);
    if (decoded == nullptr) return fail("preparing a picture");
    pictures.push_back(SDL_ConvertSurface(decoded, target->format, 0));
    SDL_FreeSurface(decoded);
    if (pictures.back() == nullptr) return fail("preparing a picture");
  }

  const Uint64 start = SDL_GetPerformanceCounter();
  long passes = 0;
  int shown = 0;
  do {
    SDL_BlitSurface(pictures[static_cast<std::size_t>(shown)], nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window);
    ++passes;
  } while (pump(static_cast<int>(pictures.size()), shown));
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  std::fprintf(stderr, "bare_loop: %.1f passes/s\n", static_cast<double>(passes) / seconds);

  for (SDL_Surface* picture : pictures) SDL_FreeSurface(picture);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
