// The math semantics gameplay rules rely on, as tables.
#include <gtest/gtest.h>

#include <set>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"

using namespace engine;

namespace {

// Checks vector, rotation, scalar and random functions against values worked out by hand, mostly
// at the edges: zero vectors, wrapped angles, ties and clamped steps. ExpectNear compares
// component by component, so a failure shows which axis is off; callers widen its tolerance for
// Euler angles, which are in degrees. The random generator is shared state, so its test seeds it
// before drawing.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The cut-off lies between lengths 0.000009 and 0.00002: below it the result is zero, above it a
// full unit vector.
TEST(Math, NormalizeTinyVectorsToZero) {
    struct Case { Vector3 in, out; };
    for (Case c : {Case{{3, 0, 4}, {0.6f, 0, 0.8f}}, Case{{0.000009f, 0, 0}, {0, 0, 0}},
                   Case{{0.00002f, 0, 0}, {1, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}}})
        ExpectNear(c.in.normalized(), c.out);
}

// Forward to right is +90 about up, and the way back is -90. Opposite vectors have no turning side
// and count as +180; a zero vector gives 0. Equal vectors must give 0 although rounding can push a
// cosine past 1, where acos is NaN.
TEST(Math, AnglesUnsignedAndSigned) {
    struct Case { Vector3 from, to; float angle, signedAboutUp; };
    for (Case c : {Case{{0, 0, 1}, {1, 0, 0}, 90, 90}, Case{{1, 0, 0}, {0, 0, 1}, 90, -90},
                   Case{{0, 0, 1}, {0, 0, -1}, 180, 180}, Case{{0, 0, 0}, {1, 0, 0}, 0, 0},
                   Case{{1, 0, 1}, {1, 0, 1}, 0, 0}}) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
    }
}

TEST(Math, RotateTowardsLimitsAngleAndMagnitude) {
    Vector3 r = Vector3::RotateTowards({0, 0, 1}, {1, 0, 0}, 45 * Mathf::Deg2Rad, 0);
    ExpectNear(r, Vector3(0.70711f, 0, 0.70711f));
    // Same direction, so only the length moves: from 1 towards 5 by at most 2, giving 3.
    ExpectNear(Vector3::RotateTowards({0, 0, 1}, {0, 0, 5}, 1, 2), {0, 0, 3});
    // 10 radians is more than the quarter turn needed, so it stops at the target's direction; a
    // length step of 0 keeps 2 instead of 3.
    ExpectNear(Vector3::RotateTowards({0, 0, 2}, {3, 0, 0}, 10, 0), {2, 0, 0});
}

TEST(Math, QuaternionRotationsMatchYUpConventions) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    // A zero direction gives no rotation.
    ExpectNear(Quaternion::LookRotation({0, 0, 0}) * Vector3::forward(), {0, 0, 1});
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-2f);
    // Euler angles are read back from 0 to 360, so -90 becomes 270.
    ExpectNear(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-2f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 45, 0)), 0, 0.05f);
    Quaternion nlerp = Quaternion::Lerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    // Lerp must renormalise: the plain average of these two has a squared length of about 0.85.
    EXPECT_NEAR(Quaternion::Dot(nlerp, nlerp), 1.0f, 1e-5f);
    // The step here is in degrees, while Vector3::RotateTowards takes radians.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 30),
                                  Quaternion::identity()), 30, 0.05f);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    // Ties go to the even number, so 2.5 gives 2, where std::round would give 3.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // The fraction is clamped to 1, so it never overshoots.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
}

TEST(Random, RangesAndReseeding) {
    Random::InitState(7);
    std::set<int> seen;
    bool floatHitsBounds = true;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // integer ranges exclude the top
        seen.insert(v);
        float f = Random::Range(-1.0f, 1.0f);
        floatHitsBounds = floatHitsBounds && f >= -1.0f && f <= 1.0f;
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(floatHitsBounds);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(41);
    int first = Random::Range(0, 1000000);
    // Seed still returns the 41 set above although a number has been drawn since, so this seeds
    // 42.
    Random::InitState(Random::Seed() + 1);
    EXPECT_EQ(Random::Seed(), 42);
    Random::InitState(41);
    EXPECT_EQ(Random::Range(0, 1000000), first);  // same seed, same draws
}

}  // namespace
