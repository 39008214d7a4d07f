#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "tools/framegen/analytic_solids.h"
#include "tools/framegen/field_solid.h"

namespace framegen {

// Surface finishes; shading.cpp gives each its material, in this order.
enum class Finish {
  PolishedSteel,
  ForgedSteel,
  SpringSteel,
  CastIron,
  GreyBlock,
  YellowPaint,
  Bronze
};

using Shape = std::variant<ConvexSolid, Cylinder, Tube, FieldSolid>;

// Cheap first test: most rays miss most objects.
struct BoundingSphere {
  Vec3 centre;
  double radius = 0;
};

struct SceneObject {
  Shape shape;
  Finish finish = Finish::PolishedSteel;
  BoundingSphere bounds;
};

BoundingSphere boundingSphere(const Cylinder& cylinder);
BoundingSphere boundingSphere(const Tube& tube);
BoundingSphere boundingSphere(const FieldSolid& solid);

// Wraps a shape with its bounding sphere; convex solids say theirs explicitly.
template <typename S>
SceneObject sceneObject(const S& shape, Finish finish) {
  return {shape, finish, boundingSphere(shape)};
}

struct Scene {
  std::vector<SceneObject> objects;
  Vec3 boundsLo;  // every object lies inside; rays that miss this box see black
  Vec3 boundsHi;
};

struct SceneHit {
  SurfaceHit surface;
  Finish finish = Finish::PolishedSteel;
};

std::optional<SceneHit> traceScene(const Scene& scene, const Ray& ray, double tMin, double tMax);
bool isOccluded(const Scene& scene, const Ray& ray, double tMin, double tMax);

}  // namespace framegen
