#pragma once

#include "tools/framegen/scene.h"

namespace framegen {

struct LightingSettings {
  Vec3 keyDirection{0.35, 0.80, 0.50};   // towards the key light: upper right, in front
  Vec3 keyColour{2.8, 2.7, 2.5};         // warm white
  double keySpread = 0.10;               // key light's angular size (radians): soft shadows
  Vec3 fillDirection{0.85, 0.15, 0.55};  // towards the fill: right, low; casts no shadow
  Vec3 fillColour{0.22, 0.24, 0.30};     // cool
  Vec3 rimDirection{0.2, 0.6, -0.8};     // from behind, outlines edges
  Vec3 rimColour{0.7, 0.7, 0.75};
  double ambient = 0.035;
  double occlusionReach = 10.0;    // mm: geometry this close dims the ambient and studio light
  double occlusionStrength = 0.6;  // how much a blocked probe dims
};

// Radiance towards the eye at a surface hit, in linear light. lightSample (0..15) picks the
// point on the key light for this sub-pixel sample, so 16 samples soften its shadows.
Vec3 shadeHit(const Scene& scene, const Ray& ray, const SceneHit& hit, int lightSample,
              const LightingSettings& lighting);

}  // namespace framegen
