/*
 * Compares curve evaluation with a separately written cubic Hermite formula, so the expected
 * values do not come from the code under test. It also covers times outside the keys, rewriting
 * keys and the two repeating wrap modes.
 */
#include <gtest/gtest.h>

#include "platform/base/Curve.hpp"

using eng::Curve;

namespace {
// Cubic Hermite by hand: p0, m0 (tangent x segment length), p1, m1.
float hermite(float s, float p0, float m0, float p1, float m1) {
  const float s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 + (s3 - s2) * m1;
}
}  // namespace

TEST(Curve, EvaluatesHermiteSegmentsAndHoldsEnds) {
  // A key is time, value, incoming tangent, outgoing tangent. At t = 1.25 the middle segment, 0.5
  // to 2, is half done, and its slopes are scaled by its length of 1.5.
  Curve c{{0.0f, 0.0f, 0.0f, 2.0f}, {0.5f, 1.0f, -1.0f, -1.0f}, {2.0f, 0.25f, 0.5f, 0.0f}};
  struct Row {
    float t, expected;
  };
  const Row rows[] = {
      {-1.0f, 0.0f},
      {0.0f, 0.0f},
      {0.25f, hermite(0.5f, 0.0f, 2.0f * 0.5f, 1.0f, -1.0f * 0.5f)},
      {0.5f, 1.0f},
      {1.25f, hermite(0.5f, 1.0f, -1.0f * 1.5f, 0.25f, 0.5f * 1.5f)},
      {2.0f, 0.25f},
      {9.0f, 0.25f},
  };
  for (const Row& r : rows) EXPECT_NEAR(c.evaluate(r.t), r.expected, 1e-6f) << "t=" << r.t;
}

TEST(Curve, SingleKeyIsConstantAndKeyRewriteIsFlat) {
  Curve one{{0.3f, 4.0f, 5.0f, 5.0f}};
  EXPECT_FLOAT_EQ(one.evaluate(-10.0f), 4.0f);
  EXPECT_FLOAT_EQ(one.evaluate(10.0f), 4.0f);

  Curve c{{0.0f, 0.0f, 0.0f, 3.0f}, {1.0f, 1.0f, 3.0f, 0.0f}};
  const float before = c.evaluate(0.25f);
  EXPECT_NEAR(before, hermite(0.25f, 0.0f, 3.0f, 1.0f, 3.0f), 1e-6f);
  // Rewriting a key sets its tangents to zero, so the segment's start slope changes from 3 to 0
  // along with its value.
  c.set_key(0, 0.0f, 0.35f);
  EXPECT_FLOAT_EQ(c.evaluate(0.0f), 0.35f);
  EXPECT_NEAR(c.evaluate(0.25f), hermite(0.25f, 0.35f, 0.0f, 1.0f, 3.0f), 1e-6f);
  EXPECT_EQ(c.keys()[0].outTangent, 0.0f);
  EXPECT_EQ(c.keys()[0].outWeight, 0.0f);
  // The other key keeps its authored tangents.
  EXPECT_EQ(c.keys()[1].inTangent, 3.0f);
  c.set_key(1, 1.0f, -2.0f);
  EXPECT_NEAR(c.evaluate(0.5f), hermite(0.5f, 0.35f, 0.0f, -2.0f, 0.0f), 1e-6f);
  c.set_key(7, 1.0f, 9.0f);  // out of range: ignored
  EXPECT_FLOAT_EQ(c.evaluate(1.0f), -2.0f);
}

TEST(Curve, LoopAndPingPongWrap) {
  Curve c = Curve::flat({{0.0f, 0.0f}, {1.0f, 1.0f}});
  c.set_wrap(Curve::Wrap::Loop, Curve::Wrap::Loop);
  EXPECT_NEAR(c.evaluate(1.25f), c.evaluate(0.25f), 1e-6f);
  c.set_wrap(Curve::Wrap::PingPong, Curve::Wrap::PingPong);
  // Time 1.25 runs back to 0.75, where the curve is 0.844; looping would give 0.156 at 0.25, so
  // the modes cannot be confused.
  EXPECT_NEAR(c.evaluate(1.25f), c.evaluate(0.75f), 1e-6f);
}
