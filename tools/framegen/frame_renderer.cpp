#include "tools/framegen/frame_renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "tools/framegen/frame_zones.h"
#include "tools/framegen/kinematics.h"
#include "tools/framegen/valve_train_scene.h"

namespace framegen {

namespace {

// Linear up to 0.8, then a soft shoulder so bright highlights do not clip hard.
double rollOff(double c) {
  constexpr double knee = 0.8;
  if (c <= knee) return std::max(c, 0.0);
  return knee + (1.0 - knee) * (1.0 - std::exp(-(c - knee) / (1.0 - knee)));
}

double toSrgb(double linear) {
  const double c = std::clamp(linear, 0.0, 1.0);
  return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

std::uint8_t toByte(double unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

struct FrameContext {
  Scene scene;
  std::array<PinholeCamera, 2> cameras;
  const RenderSettings* settings;
};

Vec3 renderPixel(const FrameContext& ctx, int eye, int x, int y) {
  const int n = ctx.settings->samplesPerAxis;
  const PinholeCamera& camera = ctx.cameras[eye];
  const double localX = x - eye * kViewWidth;
  Vec3 sum;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const Ray ray = camera.rayThrough(localX + (i + 0.5) / n, y + (j + 0.5) / n);
      const auto hit = traceScene(ctx.scene, ray, 0.0, 1e9);
      if (!hit) continue;
      // Spread the key light's points over the pixel's samples, decorrelated from position.
      const int lightSample = ((j * n + i) * 7) % 16;
      sum += shadeHit(ctx.scene, ray, *hit, lightSample, ctx.settings->lighting);
    }
  }
  return sum / static_cast<double>(n * n);
}

void renderRow(const FrameContext& ctx, int y, RgbImage& image) {
  for (int x = 0; x < kFrameWidth; ++x) {
    const int eye = x < kViewWidth ? 0 : 1;
    std::uint8_t* out = &image.rgb[3 * (static_cast<std::size_t>(y) * kFrameWidth + x)];
    if (!kDrawArea[eye].contains(x, y)) {
      out[0] = out[1] = out[2] = 0;
      continue;
    }
    const Vec3 c = renderPixel(ctx, eye, x, y) * ctx.settings->exposure;
    const double rgb[3] = {toSrgb(rollOff(c.x)), toSrgb(rollOff(c.y)), toSrgb(rollOff(c.z))};
    // Outside the colour area only grey survives, so chroma stays neutral near the black.
    const double grey = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
    const double w = colourWeight(eye, x, y);
    for (int k = 0; k < 3; ++k) out[k] = toByte(grey + w * (rgb[k] - grey));
  }
}

}  // namespace

RgbImage renderFrame(int lift, int frame, const RenderSettings& settings) {
  const FrameContext ctx{buildValveTrainScene(solvePose(lift, frame)),
                         makeStereoPair(settings.camera), &settings};
  RgbImage image{
      kFrameWidth, kFrameHeight,
      std::vector<std::uint8_t>(3 * static_cast<std::size_t>(kFrameWidth) * kFrameHeight)};
  // Rows are handed out one at a time; each row is computed the same way whoever takes it.
  std::atomic<int> nextRow{0};
  auto worker = [&] {
    for (int y = nextRow++; y < kFrameHeight; y = nextRow++) renderRow(ctx, y, image);
  };
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  const int threads = settings.threads > 0 ? settings.threads : static_cast<int>(hardware);
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return image;
}

}  // namespace framegen
