/*
 * Builds the renderable scene of the valve train for one pose. buildValveTrainScene calls helpers
 * that append the camshaft, lever, fixed post and valve gear to scene.objects, then sets fixed
 * scene bounds. The pose drives the moving parts: the nose angle turns the cam lobe, the roller
 * and pad centres place the lever, the valve lift lowers the wedge, bridge, stems, heads and
 * retainers, and wedgeRightX slides the wedge. The shape helpers turn corner or end-point spans
 * into the centre-plus-half-extent form the primitives take.
 */
#include "tools/framegen/valve_train_scene.h"

#include <cmath>

#include "tools/framegen/valve_train_layout.h"

namespace framegen {

namespace {

using namespace layout;

constexpr Vec3 kAlongZ{0, 0, 1};
constexpr Vec3 kAlongY{0, 1, 0};

Cylinder zCylinder(Vec2 centre, double zLo, double zHi, double radius) {
  return {{centre.x, centre.y, 0.5 * (zLo + zHi)}, kAlongZ, radius, 0.5 * (zHi - zLo)};
}

Cylinder yCylinder(double x, double yLo, double yHi, double radius) {
  return {{x, 0.5 * (yLo + yHi), 0}, kAlongY, radius, 0.5 * (yHi - yLo)};
}

// Tube takes the outer radius before the inner one.
Tube yTube(double x, double yLo, double yHi, double inner, double outer) {
  return {{x, 0.5 * (yLo + yHi), 0}, kAlongY, outer, inner, 0.5 * (yHi - yLo)};
}

// Rounded bar in the cam plane from a to b, overhanging both ends by `overhang`.
FieldSolid bar(Vec2 a, Vec2 b, double width, double zLo, double zHi, double overhang,
               double edgeRadius) {
  const Vec2 d = b - a;
  // The half-length is half the a-b distance plus the overhang, so points 10 mm apart with a 3.8
  // mm overhang give 8.8.
  const double halfLength = 0.5 * length(d) + overhang;
  const Vec2 mid = (a + b) * 0.5;
  const Vec3 half{halfLength, 0.5 * width, 0.5 * (zHi - zLo)};
  // atan2 turns the box so its local x runs from a towards b, and the local bounds are exactly the
  // box half-extents.
  return {RoundedBoxField{half, edgeRadius},
          {mid.x, mid.y, 0.5 * (zLo + zHi)},
          basisAboutZ(std::atan2(d.y, d.x)),
          -half,
          half};
}

// Axis-aligned rounded block given by its corners.
FieldSolid block(Vec3 lo, Vec3 hi, double edgeRadius) {
  const Vec3 half = (hi - lo) * 0.5;
  return {RoundedBoxField{half, edgeRadius}, (lo + hi) * 0.5, Basis{}, -half, half};
}

void addCamshaft(Scene& scene, const ValveTrainPose& pose) {
  scene.objects.push_back(
      sceneObject(zCylinder({0, 0}, -30.0, 9.0, kShaftRadius), Finish::PolishedSteel));
  scene.objects.push_back(
      sceneObject(zCylinder({0, 0}, -26.0, -16.0, 12.5), Finish::PolishedSteel));
  // Local frame turned so the nose lies along +y: the bounds hug the lobe.
  const double halfWidth = kCamHalfWidth;
  // The nose reaches 17.5 + 10 = 27.5 mm along local +y, while every other side stays within the
  // 20 mm base circle.
  const double reach = kNoseOffset + kNoseRadius;
  scene.objects.push_back(sceneObject(FieldSolid{CamLobeField{halfWidth, 1.5},
                                                 {0, 0, 0},
                                                 basisAboutZ(pose.noseAngle - radians(90.0)),
                                                 {-kBaseRadius, -kBaseRadius, -halfWidth},
                                                 {kBaseRadius, reach, halfWidth}},
                                      Finish::PolishedSteel));
}

// Places the roller, the fork and the pad arm from the pose's roller and pad centres, so the pose
// alone decides the lever's angle.
void addLever(Scene& scene, const ValveTrainPose& pose) {
  const Vec2 pivot = kPivot;
  const Vec2 roller = pose.rollerCentre;
  const Vec2 pad = pose.padCentre;
  // The roller is a tyre on a recessed hub, so it reads as a wheel.
  scene.objects.push_back(
      sceneObject(Tube{{roller.x, roller.y, 0}, kAlongZ, kRollerRadius, 4.5, kRollerHalfWidth},
                  Finish::PolishedSteel));
  // The hub is 1 mm narrower on each side than the 4 mm tyre half-width and matches its 4.5 mm
  // bore, which leaves a recess.
  scene.objects.push_back(
      sceneObject(zCylinder(roller, -kRollerHalfWidth + 1.0, kRollerHalfWidth - 1.0, 4.5),
                  Finish::ForgedSteel));
  // The axle pin spans z -8.5 to 8.5, so it passes through both fork cheeks.
  scene.objects.push_back(sceneObject(zCylinder(roller, -8.5, 8.5, 2.5), Finish::PolishedSteel));
  // Fork cheeks either side of the roller.
  for (double side : {-1.0, 1.0}) {
    // The cheeks clear the roller by 0.4 mm and are 2.5 mm thick (z 4.4 to 6.9, mirrored). The
    // min/max call keeps zLo below zHi on the negative side.
    const double zInner = side * (kRollerHalfWidth + 0.4);
    const double zOuter = side * (kRollerHalfWidth + 2.9);
    scene.objects.push_back(sceneObject(
        bar(pivot, roller, 7.0, std::min(zInner, zOuter), std::max(zInner, zOuter), 3.8, 0.8),
        Finish::ForgedSteel));
  }
  scene.objects.push_back(
      sceneObject(bar(pivot, pad, 8.0, -5.0, 5.0, 0.0, 1.0), Finish::ForgedSteel));
  scene.objects.push_back(
      sceneObject(zCylinder(pad, -6.0, 6.0, kPadRadius), Finish::PolishedSteel));
  scene.objects.push_back(sceneObject(zCylinder(pivot, -7.0, 7.0, 8.0), Finish::ForgedSteel));
  // The pivot pin runs down to z -17, into the post that sits behind the lever.
  scene.objects.push_back(sceneObject(zCylinder(pivot, -17.0, 9.0, 4.0), Finish::PolishedSteel));
}

void addPost(Scene& scene) {
  // The post stays at z -17 to -9, behind the lever's -7 to 7, and its column rises from y -98 to
  // the pivot height.
  scene.objects.push_back(sceneObject(zCylinder(kPivot, -17.0, -9.0, 9.0), Finish::CastIron));
  scene.objects.push_back(
      sceneObject(block({kPivot.x - 8.0, -98.0, -17.0}, {kPivot.x + 8.0, kPivot.y, -9.0}, 1.0),
                  Finish::CastIron));
  // Foot flange the post stands on.
  scene.objects.push_back(
      sceneObject(block({kPivot.x - 15.0, -104.0, -23.0}, {kPivot.x + 15.0, -98.0, -3.0}, 1.5),
                  Finish::CastIron));
}

// Intersects six half-spaces, each holding the points p with dot(normal, p) <= offset. The bottom
// face rests on the bridge top and moves down with the lift.
ConvexSolid wedge(double rightX, double lift) {
  const double slope = radians(kWedgeSlopeDeg);
  const Vec3 topNormal{std::sin(slope), std::cos(slope), 0};
  const double bottom = kBridgeTop - lift;
  const Vec3 thinTop{rightX, bottom + kWedgeThinHeight, 0};
  ConvexSolid solid;
  // -y <= -bottom, so y >= bottom.
  solid.planes[solid.count++] = {{0, -1, 0}, -bottom};
  // The top plane passes through the thin end's top corner. Its normal leans towards +x at a slope
  // of 1 in 2, so the face rises 15 mm over the 30 mm length, to 17 mm at the thick end.
  solid.planes[solid.count++] = {topNormal, dot(topNormal, thinTop)};
  solid.planes[solid.count++] = {{1, 0, 0}, rightX};
  solid.planes[solid.count++] = {{-1, 0, 0}, -(rightX - kWedgeLength)};
  solid.planes[solid.count++] = {{0, 0, 1}, kWedgeHalfDepth};
  solid.planes[solid.count++] = {{0, 0, -1}, kWedgeHalfDepth};
  return solid;
}

void addValve(Scene& scene, double x, double lift) {
  // At lift 0 the bridge bottom is at -77 and the retainer bottom at -81, so the spring is 25 mm
  // long. At 7.5 mm lift it is 17.5 mm.
  const double bridgeBottom = kBridgeTop - kBridgeHeight - lift;
  const double headBottom = kHeadBottom - lift;
  const double neckTop = headBottom + kHeadDiscHeight + kHeadConeHeight;
  const double retainerBottom = bridgeBottom - 4.0;
  // The spring seat does not move with the lift, so the spring shortens as the valve opens.
  constexpr double kSpringSeatTop = -106.0;
  scene.objects.push_back(
      sceneObject(yCylinder(x, neckTop - 0.5, bridgeBottom, kStemRadius), Finish::PolishedSteel));
  scene.objects.push_back(
      sceneObject(yCylinder(x, retainerBottom, retainerBottom + 2.5, 8.0), Finish::ForgedSteel));
  const double springHeight = retainerBottom - kSpringSeatTop;
  scene.objects.push_back(sceneObject(FieldSolid{HelixSpringField{6.0, 1.1, springHeight, 5.5},
                                                 {x, kSpringSeatTop, 0},
                                                 Basis{},
                                                 {-7.2, -0.1, -7.2},
                                                 {7.2, springHeight + 0.1, 7.2},
                                                 0.8},
                                      Finish::SpringSteel));
  scene.objects.push_back(sceneObject(
      yTube(x, kSpringSeatTop - 2.0, kSpringSeatTop, kStemRadius + 0.3, 9.0), Finish::ForgedSteel));
  // The guide bore clears the 3.5 mm stem by 0.3 mm.
  scene.objects.push_back(
      sceneObject(yTube(x, -114.0, kSpringSeatTop - 2.0, kStemRadius + 0.3, 4.6), Finish::Bronze));
  const double reach = kHeadDiscHeight + kHeadConeHeight;
  scene.objects.push_back(sceneObject(
      FieldSolid{ValveHeadField{kHeadRadius, kHeadDiscHeight, kHeadConeHeight, kStemRadius},
                 {x, headBottom, 0},
                 Basis{},
                 {-kHeadRadius, 0, -kHeadRadius},
                 {kHeadRadius, reach, kHeadRadius}},
      Finish::PolishedSteel));
  // Seat ring: closed, the cone bears on its lower inner edge.
  scene.objects.push_back(
      sceneObject(yTube(x, kHeadBottom + 4.0, kHeadBottom + 8.0, 9.5, 14.0), Finish::Bronze));
}

void addValveGear(Scene& scene, const ValveTrainPose& pose) {
  const double lift = pose.valveLift;
  // The sphere is centred on the wedge's bounding box. Its radius is the half-diagonal of that 30
  // × 17 × 12 box.
  const BoundingSphere wedgeBounds{
      {pose.wedgeRightX - 0.5 * kWedgeLength, kBridgeTop - lift + 0.5 * kWedgeThickHeight, 0},
      std::hypot(0.5 * kWedgeLength, 0.5 * kWedgeThickHeight, kWedgeHalfDepth)};
  scene.objects.push_back({wedge(pose.wedgeRightX, lift), Finish::GreyBlock, wedgeBounds});
  const double top = kBridgeTop - lift;
  scene.objects.push_back(sceneObject(block({kBridgeLeft, top - kBridgeHeight, -kBridgeHalfDepth},
                                            {kBridgeRight, top, kBridgeHalfDepth}, 1.2),
                                      Finish::YellowPaint));
  // The valves straddle the point 50 mm left of the pivot, at x -50.3 and -22.3, inside the
  // bridge's -66 to -8 span.
  const double centreX = kPivot.x - kPadArmLength;
  addValve(scene, centreX - 0.5 * kValveSpacing, lift);
  addValve(scene, centreX + 0.5 * kValveSpacing, lift);
}

}  // namespace

Scene buildValveTrainScene(const ValveTrainPose& pose) {
  Scene scene;
  addCamshaft(scene, pose);
  addLever(scene, pose);
  addPost(scene);
  addValveGear(scene, pose);
  // These bounds are fixed and are not recomputed from the pose.
  scene.boundsLo = {-70.0, -140.0, -31.0};
  scene.boundsHi = {32.0, 30.0, 12.0};
  return scene;
}

}  // namespace framegen
