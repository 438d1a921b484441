/*
 * Checks Bounds, an axis-aligned box, as it grows, measures distance to points and is hit by rays.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(GeometryTest, BoundsGrowToTakeInPointsAndBoxes)
{
    // The arguments are centre and full size, so this box runs from -1 to 1 on each axis.
    Bounds box({0, 0, 0}, {2, 2, 2});
    box.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(box.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(box.Max(), Vector3(3, 1, 1));

    box.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    // Centre 5 plus half of size 1 gives 5.5.
    EXPECT_EQ(box.Max().y, 5.5f);
    EXPECT_TRUE(box.Contains({3, 5.5f, 1}));
    EXPECT_FALSE(box.Contains({3.1f, 0, 0}));
}

TEST(GeometryTest, DistanceToABoxIsToItsClosestPoint)
{
    const Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(box.SqrDistance({0.5f, 0, 0}), 0);
    // The nearest face is at x = 1, and 3 squared is 9.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 0, 0}), 9);
    EXPECT_EQ(box.ClosestPoint({4, 4, 0}), Vector3(1, 1, 0));
}

TEST(GeometryTest, RaysEnterBoxesAtTheNearFace)
{
    const Bounds box({0, 0, 10}, {2, 2, 2});
    float distance = -1;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), &distance));
    EXPECT_FLOAT_EQ(distance, 9);
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1})));
    EXPECT_FALSE(box.IntersectRay(Ray({0, 3, 0}, {0, 0, 1})));
    // A ray that starts inside the box hits at distance 0.
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {1, 0, 0}), &distance));
    EXPECT_EQ(distance, 0);
}
