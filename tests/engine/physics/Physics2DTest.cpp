/*
 * Casts boxes against 2D colliders, both standing still and swept along a direction, and checks
 * which block is hit and where. Block places the colliders and NameOf turns a result into a name
 * to compare. No frame is run, so each query must see blocks that were created or turned just
 * before it.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/BoxCollider2D.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

class Physics2DTest : public EngineTest
{
protected:
    static BoxCollider2D& Block(std::string name, const Vector2& position, const Vector2& size, int layer = 0)
    {
        SceneObject& object = MakeObject(std::move(name));
        object.SetPosition({position, 0});
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    static std::string NameOf(const std::optional<RaycastHit2D>& hit)
    {
        return hit && hit->collider ? hit->collider->Owner().Name() : "";
    }
};

TEST_F(Physics2DTest, StandingBoxProbeFindsWhatItOverlaps)
{
    Block("Wall", {2, 0}, {1, 1}, 9);
    Block("Zone", {0, 3}, {2, 2}).SetIsTrigger(true);
    struct Case
    {
        Vector2 at;
        LayerMask mask;
        const char* hit;
    };
    // The wall's left face is at x = 1.5 and the probe reaches 0.125 to each side: from 1.4 it
    // gets to 1.525 and overlaps, from 1.2 just to 1.325.
    for (const auto& [at, mask, hit] :
         {Case{{2, 0}, LayerMask::Everything(), "Wall"}, Case{{1.4f, 0}, LayerMask::Everything(), "Wall"},
          Case{{1.2f, 0}, LayerMask::Everything(), ""}, Case{{2, 0}, LayerMask::Of(9), "Wall"},
          Case{{2, 0}, LayerMask::Of(0), ""}, Case{{0.5f, 2.5f}, LayerMask::Everything(), "Zone"}})
    {
        SCOPED_TRACE(hit);
        const auto found = Physics2D::BoxCast(at, {0.25f, 0.25f}, 0, Vector2Zero, 0, mask);
        EXPECT_EQ(NameOf(found), hit);
        if (found)
        {
            EXPECT_EQ(found->distance, 0);
        }
    }
    EXPECT_TRUE(Physics2D::BoxCast({0, 3}, {0.25f, 0.25f}, 0, Vector2Zero, 0)->collider->IsTrigger());
}

TEST_F(Physics2DTest, SweptBoxStopsAtTheNearestFace)
{
    // The farther block is created first, so an answer by order of creation would be wrong.
    Block("Far", {6, 0}, {1, 1});
    Block("Near", {3, 0}, {1, 1});

    const auto hit = Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10);

    ASSERT_EQ(NameOf(hit), "Near");
    // The swept box's front starts at x = 0.5 and the near face is at 2.5, which leaves 2 to
    // travel. A cast of 1.5 therefore misses.
    EXPECT_NEAR(hit->distance, 2, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-5f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-5f);
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 1.5f));
    EXPECT_FALSE(Physics2D::BoxCast({0, 0}, {1, 1}, 0, {-1, 0}, 10));
}

TEST_F(Physics2DTest, TurnedBoxesMeetByTheirTurnedSides)
{
    BoxCollider2D& diamond = Block("Diamond", {2, 0}, {1, 1});
    diamond.Owner().SetEulerAngles({0, 0, 45});

    // The diamond's left corner reaches x = 1.29: a flat probe at 1.2 meets it, the same probe stood up does not.
    EXPECT_EQ(NameOf(Physics2D::BoxCast({1.2f, 0}, {0.5f, 0.1f}, 0, Vector2Zero, 0)), "Diamond");
    // Lying flat the probe reaches x = 1.45; turned by 90 degrees it reaches just 1.25.
    EXPECT_EQ(NameOf(Physics2D::BoxCast({1.2f, 0}, {0.5f, 0.1f}, 90, Vector2Zero, 0)), "");
}
