// Line casts, grid colliders and bodies.
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tiles/TileLayer.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace engine;

namespace
{

// Exercises collision queries on a small live world: line casts against boxes and tile grids, the
// claims boxes lay on cells, and bodies that move at physics steps. The fixture holds a runtime
// and a runner that advances it; tests place objects, cast through the mask of blocking layers and
// change the scene in between. Hand-made scenes pin down single rules, while randomised ones
// compare a cast with a slower search, written out in the test or run by LineCastByCells. Many
// casts follow a change with no step between, so a change must show at once; a body's move needs
// the runner to step first.
class PhysicsTest : public ::testing::Test
{
protected:
    Runtime runtime;
    // Built from the runtime, so it must be declared after it: members are constructed in this
    // order and destroyed in reverse.
    HeadlessRunner runner{runtime};
    // Objects on a layer outside this mask must not be hit; the tests use "Ignore Raycast" for
    // that.
    const LayerMask blocking = Layers::Mask({"Default", "Blocking"});

    // The default layer is inside the mask, so a plain box counts for Cast. The collider keeps its
    // default size; a test that needs another sets it on the returned object.
    GameObject& Box(const std::string& name, Vec2 centre, const char* layer = "Blocking")
    {
        GameObject& object = runtime.World().Create(name);
        object.SetLayerByName(layer);
        object.SetPosition(Vec3(centre));
        object.Add<BoxCollider>();
        return object;
    }
    RaycastHit Cast(Vec2 a, Vec2 b) { return runtime.Physics().LineCast(a, b, blocking); }
};

TEST_F(PhysicsTest, NearestHitWins)
{
    // The far box is made first, so a search that settled for the first collider created, and not
    // the smallest fraction, would fail here.
    Box("far", {3.5f, 0.5f});
    GameObject& near = Box("near", {2.5f, 0.5f});
    RaycastHit hit = Cast({0.5f, 0.5f}, {4.5f, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, &near);
}

TEST_F(PhysicsTest, StartInsideABoxHitsAtDistanceZero)
{
    GameObject& around = Box("around", {0.5f, 0.5f});
    // The segment starts at the box's centre and crosses its edge only on the way out. The hit
    // must still be reported at the start, not at that exit.
    RaycastHit hit = Cast({0.5f, 0.5f}, {1.5f, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, &around);
    EXPECT_FLOAT_EQ(hit.fraction, 0);
}

TEST_F(PhysicsTest, DisabledCollidersInactiveObjectsAndOtherLayersAreSkipped)
{
    struct Case
    {
        const char* what;
        // Makes the target stop counting, by a change to itself, to its parent or to its place in
        // the tree.
        std::function<void(GameObject&)> change;
    };
    for (const Case& c :
         {Case{"disabled collider", [](GameObject& o) { o.Get<BoxCollider>()->SetEnabled(false); }},
          Case{"inactive object", [](GameObject& o) { o.SetActive(false); }},
          Case{"layer outside the mask", [](GameObject& o) { o.SetLayerByName("Ignore Raycast"); }},
          Case{"inactive parent", [](GameObject& o) { o.Parent()->SetActive(false); }},
          Case{"moved under an inactive object",
               [this](GameObject& o)
               {
                   GameObject& hidden = runtime.World().Create("hidden");
                   hidden.SetActive(false);
                   // This target leaves the holder, so destroying the holder does not reach it. It
                   // stays under the inactive object and cannot be hit in the later cases.
                   o.SetParent(&hidden);
               }},
          Case{"destroyed object", [this](GameObject& o) { runtime.World().Destroy(o); }}})
    {
        GameObject& holder = runtime.World().Create("holder");
        GameObject& target = Box("target", {1.5f, 0.5f});
        target.SetParent(&holder);
        // Proves that the target can be hit before the change; without this the miss below could
        // have another cause.
        ASSERT_TRUE(Cast({0.5f, 0.5f}, {1.5f, 0.5f})) << c.what;
        c.change(target);
        // No step runs between the change and this cast, so even a destroyed object must stop
        // counting at once.
        EXPECT_FALSE(Cast({0.5f, 0.5f}, {1.5f, 0.5f})) << c.what;
        runtime.World().Destroy(holder);
        // Lets the world deal with the destroyed holder before the next case puts its own target
        // in the same spot.
        runner.Step();
    }
}

TEST_F(PhysicsTest, AColliderCountsAgainOnceEverythingAboveItIsActive)
{
    GameObject& holder = runtime.World().Create("holder");
    GameObject& target = Box("target", {1.5f, 0.5f});
    target.SetParent(&holder);
    holder.SetActive(false);
    target.SetActive(false);
    // The parent is active again, but the target was switched off on its own in the meantime. Both
    // flags must be up for the collider to count.
    holder.SetActive(true);
    EXPECT_FALSE(Cast({0.5f, 0.5f}, {1.5f, 0.5f})) << "its own flag is still down";
    target.SetActive(true);
    EXPECT_TRUE(Cast({0.5f, 0.5f}, {1.5f, 0.5f}));
    // Leaving the mask and coming back must restore the collider, not drop it for good.
    target.SetLayerByName("Ignore Raycast");
    target.SetLayerByName("Blocking");
    EXPECT_TRUE(Cast({0.5f, 0.5f}, {1.5f, 0.5f}));
    // The copy is made while the target is active and stands in the same place. Once the target is
    // switched off, a hit there can only come from the copy.
    GameObject& copy = runtime.World().Instantiate(target);
    target.SetActive(false);
    RaycastHit hit = Cast({0.5f, 0.5f}, {1.5f, 0.5f});
    ASSERT_TRUE(hit) << "a copy counts on its own";
    EXPECT_EQ(hit.object, &copy);
}

// Every cast, short or long, along a row, a column or aslant, from a cell's inside or its edge,
// finds the nearest of what a plain test of every box and tile in the cells its bounds cover finds
// (a tile that only touches the segment's end from a cell outside them is not looked at).
TEST_F(PhysicsTest, CastsFindTheNearestOfEverythingTheyTouch)
{
    GameObject& walls = runtime.World().Create("Walls");
    walls.SetLayerByName("Blocking");
    auto& layer = walls.Add<TileLayer>();
    walls.Add<GridCollider>();
    // A fixed seed gives the same sequence of random numbers in each run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    // Both ends are included, which gives cells -6 to 5 on each axis, the same square the casts
    // start from. Cells may repeat: a second tile then replaces the first, while boxes pile up.
    std::uniform_int_distribution<int> cell(-6, 5);
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 40; ++i)
        layer.SetTile({cell(random), cell(random)}, std::make_shared<Tile>("wall"));
    for (int i = 0; i < 40; ++i)
    {
        // Each fifth box is outside the mask and each seventh is disabled, so the search has to
        // pass over colliders that lie in its way. Boxes 0 and 35 are both.
        GameObject& box =
            Box("box", {cell(random) + 0.5f, cell(random) + 0.5f}, i % 5 ? "Blocking" : "Ignore Raycast");
        if (i % 7 == 0)
            box.Get<BoxCollider>()->SetEnabled(false);
        boxes.push_back(&box);
    }
    // The plain answer to compare with: it tries each box and tile in turn and keeps the smallest
    // fraction. A result above 1 means that nothing was hit.
    auto nearest = [&](Vec2 a, Vec2 b)
    {
        // Whole-cell bounds of the segment, with the upper one exclusive. A cast from x = 1 to x =
        // 2 gives 1 and 3, so columns 1 and 2 are covered.
        const Vec2 low{std::floor(std::min(a.x, b.x)), std::floor(std::min(a.y, b.y))};
        const Vec2 high{std::floor(std::max(a.x, b.x)) + 1, std::floor(std::max(a.y, b.y)) + 1};
        auto covered = [&](Vec2 min, Vec2 max)
        { return max.x >= low.x && min.x < high.x && max.y >= low.y && min.y < high.y; };
        // Fractions along the segment end at 1, so 2 can never be mistaken for a hit.
        float best = 2;
        for (GameObject* box : boxes)
        {
            const BoxCollider& collider = *box->Get<BoxCollider>();
            float t = 0;
            if ((collider.HitBits() & blocking) &&
                Collider::IntersectBox(a, b, collider.Min(), collider.Max(), t))
                best = std::min(best, t);
        }
        layer.Grid().ForEach(
            [&](Cell at, const TileRef&)
            {
                float t = 0;
                const Vec2 corner{static_cast<float>(at.x), static_cast<float>(at.y)};
                // Half a tile stands in for the whole, so that a tile which only touches the lower
                // bound is left out. With a lower bound of 1, the tile in column 0 reaches 0.5 and
                // is not covered, though its right edge lies at 1.
                if (covered(corner, corner + Vec2{0.5f, 0.5f}) &&
                    Collider::IntersectBox(a, b, corner, corner + Vec2{1, 1}, t))
                    best = std::min(best, t);
            });
        return best;
    };
    // The middle of a cell, its left edge, a point between and one close to the right edge.
    const float starts[] = {0.5f, 0.0f, 0.25f, 0.95f};
    // Unit steps, shorter ones that may stay within a cell, one of no length, a long one and two
    // aslant.
    const Vec2 steps[] = {{1, 0},     {-1, 0}, {0, 1}, {0, -1}, {0.5f, 0},
                          {0, -0.3f}, {0, 0},  {3, 0}, {1, 1},  {-2.5f, 1.5f}};
    int casts = 0;
    for (int x = -6; x <= 5; ++x)
        for (int y = -6; y <= 5; ++y)
            for (float fx : starts)
                for (const Vec2 step : steps)
                {
                    const Vec2 a{x + fx, y + 0.5f};
                    const Vec2 b = a + step;
                    const RaycastHit hit = Cast(a, b);
                    const float expected = nearest(a, b);
                    ++casts;
                    if (expected > 1)
                    {
                        EXPECT_FALSE(hit) << a.x << "," << a.y << " by " << step.x << "," << step.y;
                        continue;
                    }
                    ASSERT_TRUE(hit) << a.x << "," << a.y << " by " << step.x << "," << step.y;
                    // Compared exactly, without tolerance: both sides must arrive at the same
                    // float.
                    EXPECT_EQ(hit.fraction, expected)
                        << a.x << "," << a.y << " by " << step.x << "," << step.y;
                }
    // 12 by 12 cells, 4 starts and 10 steps make 5760 casts; the check notices if a loop is cut
    // short.
    EXPECT_GT(casts, 5000);
}

// A square of the board, in a world of its own: with nothing else far away, every chunk is found
// without hashing and a piece's step from rest takes its shortest way.
struct Region
{
    const char* name;
    Cell origin;
    // Boxes of up to 1.6 a side that may spill into neighbouring cells, in place of boxes that
    // keep within their own.
    bool crowded;
};

// GoogleTest finds this overload by the argument's namespace and prints the name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Region& region, std::ostream* out)
{
    *out << region.name;
}

// PhysicsTest already derives from testing::Test, so only the parameter interface is added. Each
// region gets a new fixture, and with it an empty world.
class StepCastAgreement : public PhysicsTest, public ::testing::WithParamInterface<Region>
{
};

// A step's cast takes a short way through its two cells; it must find exactly what the general
// search over every covered cell finds (the same collider, fraction and point, to the bit), on
// boxes in and off the middle of their cells, crowded cells, tiles of several grids, layers,
// switched-off and left-out colliders, starts on cell edges, near the origin and far from it.
TEST_P(StepCastAgreement, StepCastsFindExactlyWhatTheGeneralSearchFinds)
{
    const Region& region = GetParam();
    std::mt19937 random(5);
    auto uniform = [&](float low, float high)
    { return std::uniform_real_distribution<float>(low, high)(random); };
    struct Walls
    {
        const char* layer;
        bool enabled;
    };
    std::vector<TileLayer*> grids;
    std::vector<GridCollider*> gridColliders;
    // Two grids that count, on the two layers of the mask, one on a layer outside it and one whose
    // collider is disabled. The order matters: the left-out lists below pick grids 0 and 1, the
    // two that count.
    for (const Walls& walls : {Walls{"Blocking", true}, Walls{"Default", true}, Walls{"Ignore Raycast", true},
                               Walls{"Blocking", false}})
    {
        GameObject& object = runtime.World().Create("walls");
        object.SetLayerByName(walls.layer);
        grids.push_back(&object.Add<TileLayer>());
        gridColliders.push_back(&object.Add<GridCollider>());
        gridColliders.back()->SetEnabled(walls.enabled);
    }
    std::vector<BoxCollider*> boxes;
    auto box = [&](Vec2 centre, Vec2 size)
    {
        // Of each nine boxes in a row, one is outside the mask, one is on the other layer of the
        // mask, one has its collider disabled and one is inactive. The other five are plain
        // blocking boxes.
        const int kind = static_cast<int>(boxes.size() % 9);
        GameObject& object = Box("box", centre,
                                 kind == 1   ? "Ignore Raycast"
                                 : kind == 2 ? "Default"
                                             : "Blocking");
        BoxCollider& collider = *object.Get<BoxCollider>();
        collider.SetSize(size);
        if (kind == 3)
            collider.SetEnabled(false);
        if (kind == 4)
            object.SetActive(false);
        boxes.push_back(&collider);
    };
    constexpr int SIDE = 10;
    for (int i = 0; i < 70; ++i)
    {
        const Cell at{region.origin.x + static_cast<int>(random() % SIDE),
                      region.origin.y + static_cast<int>(random() % SIDE)};
        grids[random() % grids.size()]->SetTile(at, std::make_shared<Tile>("wall"));
    }
    std::vector<Cell> free;
    for (int x = 0; x < SIDE; ++x)
        for (int y = 0; y < SIDE; ++y)
            free.push_back({region.origin.x + x, region.origin.y + y});
    // Taking the first 40 of the 100 shuffled cells gives each box a cell of its own, so boxes
    // share a cell only where the crowded region lets them spill over.
    std::shuffle(free.begin(), free.end(), random);
    for (int i = 0; i < 40; ++i)
    {
        const Vec2 corner{static_cast<float>(free[i].x), static_cast<float>(free[i].y)};
        if (region.crowded)
            box(corner + Vec2{uniform(0, 1), uniform(0, 1)},
                i % 5 == 0 ? Vec2{1, 1} : Vec2{uniform(0, 1.6f), uniform(0, 1.6f)});
        else if (i % 4 == 1)
            box(corner + Vec2{0.5f, 0.5f}, {0.9f, 0.9f});
        else if (i % 4 == 3)
            // Flush with the left and lower edges of its cell (with the others it would reach
            // into the next cell, crowding it).
            box(corner + Vec2{0.25f, 0.25f}, {0.5f, 0.5f});
        else
        {
            // Off the middle of its cell, inside it; now and then a point.
            const Vec2 size = i % 6 == 0 ? Vec2{0, 0} : Vec2{uniform(0.05f, 0.6f), uniform(0.05f, 0.6f)};
            // Half the size is kept free on both sides, so the box cannot leave its cell. With a
            // width of 0.6 the centre lies between 0.3 and 0.7, and the box reaches from 0 to 1 at
            // most. A point may lie anywhere in the cell.
            box(corner + Vec2{uniform(size.x / 2, 1 - size.x / 2), uniform(size.y / 2, 1 - size.y / 2)},
                size);
        }
    }
    // Nothing, one box, one grid, and a mixture. In the last, boxes 10 and 12 do not count anyway
    // (10 % 9 is 1, outside the mask; 12 % 9 is 3, disabled), so leaving them out must change
    // nothing.
    const std::vector<const Collider*> leftOuts[] = {
        {}, {boxes[5]}, {gridColliders[0]}, {boxes[7], boxes[10], boxes[12], gridColliders[1]}};
    const Vec2 starts[] = {{0.5f, 0.5f}, {0, 0.5f}, {0.25f, 0.5f}, {0.95f, 0}, {0.5f, 0.999f}};
    const Vec2 steps[] = {{1, 0},     {-1, 0}, {0, 1},        {0, -1},      {0.5f, 0},
                          {0, -0.3f}, {0, 0},  {1.5f, 0},     {0, 2},       {-0.05f, 0},
                          {0.7f, 0},  {1, 1},  {-2.5f, 1.5f}, {0.3f, -0.7f}};
    // Comparing bits is stricter than comparing floats, which would let 0 and -0 pass as equal.
    auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    int casts = 0, hits = 0;
    // Starts one cell outside the square on each side, so casts also enter it from empty cells.
    for (int x = -1; x <= SIDE; ++x)
        for (int y = -1; y <= SIDE; ++y)
            for (const Vec2 start : starts)
                for (const Vec2 step : steps)
                    for (const auto& leftOut : leftOuts)
                    {
                        // Far from the origin the sum is rounded, and the start moves a little.
                        // Near 300000 floats lie 1/32 apart, so 300000 + 0.95 becomes 300000.9375.
                        // Both searches get the same rounded points, so they must still agree.
                        const Vec2 a = Vec2{static_cast<float>(region.origin.x + x),
                                            static_cast<float>(region.origin.y + y)} +
                                       start;
                        const Vec2 b = a + step;
                        const RaycastHit fast = runtime.Physics().LineCast(a, b, blocking, leftOut);
                        const RaycastHit plain = runtime.Physics().LineCastByCells(a, b, blocking, leftOut);
                        ++casts;
                        hits += fast ? 1 : 0;
                        // Called only when a check fails, so the text is not put together for each
                        // of the many casts.
                        const auto where = [&]
                        {
                            std::ostringstream text;
                            text << a.x << "," << a.y << " by " << step.x << "," << step.y << " leaving out "
                                 << leftOut.size();
                            return text.str();
                        };
                        ASSERT_EQ(fast.collider, plain.collider) << where();
                        ASSERT_EQ(fast.object, plain.object) << where();
                        ASSERT_EQ(bits(fast.fraction), bits(plain.fraction)) << where();
                        ASSERT_EQ(bits(fast.point.x), bits(plain.point.x)) << where();
                        ASSERT_EQ(bits(fast.point.y), bits(plain.point.y)) << where();
                    }
    // 12 by 12 cells, 5 starts, 14 steps and 4 left-out lists make 40320 casts.
    EXPECT_GT(casts, 40000);
    // Two searches that both found nothing would agree as well, so a fair share of real hits is
    // needed for the comparison to mean something.
    EXPECT_GT(hits, casts / 4) << "most casts should meet something";
}

// The last argument names the test instances. GoogleTest wants names that are unique and made of
// letters and digits, which rules out spaces in Region::name.
INSTANTIATE_TEST_SUITE_P(Regions, StepCastAgreement,
                         ::testing::Values(Region{"NearTheOrigin", {-5, -5}, false},
                                           Region{"FarFromIt", {300000, -200000}, false},
                                           Region{"Crowded", {1000, 990}, true}),
                         [](const ::testing::TestParamInfo<Region>& info)
                         { return std::string(info.param.name); });

// Every unit step from the middle of a cell in the square from (-1, -1) to (SIDE, SIDE), the
// cast a piece at rest makes, finds exactly what the general search finds, which reads the grids
// themselves rather than the world's copy of where their tiles lie.
class StepAgreementTest : public PhysicsTest
{
protected:
    static constexpr int SIDE = 6;
    TileRef wall = std::make_shared<Tile>("wall");

    // The number of steps that met something, in the square from `origin` on.
    int ExpectStepsAgree(const std::string& after, Cell origin = {})
    {
        int hits = 0;
        const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        // From one cell before the square to one after it, so tiles on its border are also entered
        // from outside: 8 by 8 starts with 4 directions, 256 steps a call.
        for (int x = -1; x <= SIDE; ++x)
            for (int y = -1; y <= SIDE; ++y)
                for (const Vec2 direction : directions)
                {
                    const Vec2 a{static_cast<float>(origin.x + x) + 0.5f,
                                 static_cast<float>(origin.y + y) + 0.5f};
                    const RaycastHit step = Cast(a, a + direction);
                    const RaycastHit plain = runtime.Physics().LineCastByCells(a, a + direction, blocking);
                    // These checks do not stop the run: GoogleTest's ASSERT_ macros return without
                    // a value and cannot be used in a function that returns the count.
                    EXPECT_EQ(step.collider, plain.collider) << after << ": from " << a.x << "," << a.y;
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(step.fraction),
                              std::bit_cast<std::uint32_t>(plain.fraction))
                        << after << ": from " << a.x << "," << a.y;
                    hits += step ? 1 : 0;
                }
        return hits;
    }
    // Returns the layer, since tests mostly change tiles; the collider is reached through the
    // layer's object.
    TileLayer& Walls(const char* name)
    {
        GameObject& object = runtime.World().Create(name);
        object.SetLayerByName("Blocking");
        TileLayer& layer = object.Add<TileLayer>();
        object.Add<GridCollider>();
        return layer;
    }
};

TEST_F(StepAgreementTest, StepsFollowEveryChangeOfTheWalls)
{
    TileLayer& walls = Walls("walls");
    GridCollider& collider = *walls.Object().Get<GridCollider>();
    Box("crate", {2.5f, 2.5f});
    TileRef ice = std::make_shared<Tile>("ice");
    auto twoTiles = [&]
    {
        TileGrid other;
        other.SetTile({1, 1}, wall);
        other.SetTile({3, 2}, wall);
        return other;
    };
    struct Change
    {
        const char* what;
        std::function<void()> apply;
        // Whether more steps meet something than with the crate alone, which tells apart real
        // walls from an agreement on nothing.
        bool meetsWalls;
    };
    // The changes build on one another and must stay in this order: switching the walls on shows
    // the tiles that the grid moved in before has left there, and the last change leaves the
    // object inactive for the casts after the loop.
    const Change changes[] = {
        {"tiles set",
         [&]
         {
             for (int x = 0; x < SIDE; ++x)
                 walls.SetTile({x, 0}, wall);
             walls.SetTile({4, 4}, wall);
         },
         true},
        {"a tile cleared",
         [&] {
             walls.SetTile({2, 0}, nullptr);
         },
         true},
        {"a tile replaced by another",
         [&] {
             walls.SetTile({3, 0}, ice);
         },
         true},
        {"every tile cleared", [&] { walls.Grid().ClearAllTiles(); }, false},
        {"another grid copied in", [&] { walls.Grid() = twoTiles(); }, true},
        {"the grid moved away", [&] { TileGrid away = std::move(walls.Grid()); }, false},
        {"another grid moved in", [&] { walls.Grid() = twoTiles(); }, true},
        {"the walls switched off", [&] { collider.SetEnabled(false); }, false},
        {"the walls switched on", [&] { collider.SetEnabled(true); }, true},
        {"the walls' object made inactive", [&] { walls.Object().SetActive(false); }, false},
    };
    const int crateOnly = ExpectStepsAgree("the crate alone, before any tile");
    EXPECT_EQ(crateOnly, 8)
        << "the crate's four neighbours step into it, and it out of its own cell four ways";
    for (const Change& change : changes)
    {
        change.apply();
        const int hits = ExpectStepsAgree(change.what);
        EXPECT_EQ(hits > crateOnly, change.meetsWalls) << change.what;
    }
    // This column holds the tile at (1, 1) from the last grid moved in. Its lower edge is at y =
    // 1, half way from 0.5 to 1.5, hence the fraction of 0.5 once the object is active again.
    const RaycastHit intoWall = Cast({1.5f, 0.5f}, {1.5f, 1.5f});
    EXPECT_FALSE(intoWall) << "the walls' object is inactive";
    walls.Object().SetActive(true);
    const RaycastHit blocked = Cast({1.5f, 0.5f}, {1.5f, 1.5f});
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked.collider, &collider);
    EXPECT_FLOAT_EQ(blocked.fraction, 0.5f);
}

// A tile layer that comes after its collider, more grids than the world keeps marks for, and a
// grid destroyed with its object.
TEST_F(StepAgreementTest, StepsFindEveryGridHoweverItCame)
{
    // The collider comes first here, the reverse of Walls(), so it has to cope with having no
    // tiles and then pick up the layer added later.
    GameObject& late = runtime.World().Create("late walls");
    late.SetLayerByName("Blocking");
    late.Add<GridCollider>();
    ExpectStepsAgree("a collider without tiles");
    late.Add<TileLayer>().SetTile({0, 0}, wall);
    // Checked both before and after physics steps, since the tiles must be found even before the
    // world has had a step to take note of them.
    EXPECT_GT(ExpectStepsAgree("its tiles, before a physics step"), 0);
    runner.StepSeconds(0.1);
    EXPECT_GT(ExpectStepsAgree("its tiles, after physics steps"), 0);

    // Grids in cells (1, 1) to (3, 3), one cell each: more than the cells keep marks for.
    std::vector<TileLayer*> many;
    for (int i = 0; i < 9; ++i)
    {
        many.push_back(&Walls("one tile"));
        // Fills a 3 by 3 block row by row: grid 0 gets cell (1, 1) and grid 5 gets (3, 2).
        many.back()->SetTile({1 + i % 3, 1 + i / 3}, wall);
    }
    runner.StepSeconds(0.1);
    ExpectStepsAgree("nine grids more");
    for (int i = 0; i < 9; ++i)
    {
        // A step out of a tile meets it where it starts.
        const Vec2 inside{1.5f + static_cast<float>(i % 3), 1.5f + static_cast<float>(i / 3)};
        // The neighbouring tile on the right belongs to another grid and is met only at 0.5, so
        // the start's own grid must win at 0. That shows which grid a tile is credited to, not
        // just that something is there.
        const RaycastHit out = Cast(inside, inside + Vec2{1, 0});
        ASSERT_TRUE(out) << "grid " << i;
        EXPECT_EQ(out.collider, many[i]->Object().Get<GridCollider>()) << "grid " << i;
    }
    runtime.World().Destroy(many[0]->Object());
    runtime.World().Destroy(late);
    runner.StepSeconds(0.1);
    ExpectStepsAgree("two grids destroyed");
    EXPECT_FALSE(Cast({1.5f, 0.5f}, {1.5f, 1.5f})) << "the first of the nine is gone";
    EXPECT_FALSE(Cast({-0.5f, 0.5f}, {0.5f, 0.5f})) << "the late walls are gone";
    // A grid that comes now may be given what a destroyed one had; none of its tiles come along.
    Walls("newest").SetTile({5, 5}, wall);
    runner.StepSeconds(0.1);
    ExpectStepsAgree("a grid after those destroyed");
}

// Some eight million cells out a float holds no middle of a cell, and a piece there stands on an
// edge: its steps must still find what the general search finds.
TEST_F(StepAgreementTest, StepsAgreeWhereAFloatHoldsNoMiddleOfACell)
{
    // Puts 2^23 in the middle of the square. Below it floats lie 0.5 apart and can hold the middle
    // of a cell; from there on they lie 1 apart, so 8388609 + 0.5 becomes 8388610, a cell's edge.
    // The steps therefore cross from one case into the other.
    const Cell far{(1 << 23) - SIDE / 2, 3};
    TileLayer& walls = Walls("far walls");
    // Tiles in columns 0, 2 and 4 of the square, in rows 0, 2 and 0, so there are empty cells
    // between them.
    for (int x = 0; x < SIDE; x += 2)
        walls.SetTile({far.x + x, far.y + x % 4}, wall);
    Box("crate", {static_cast<float>(far.x + SIDE - 1), static_cast<float>(far.y + 2)});
    runner.StepSeconds(0.1);
    EXPECT_GT(ExpectStepsAgree("far out", far), 0);
}

TEST_F(PhysicsTest, NeighbouringBoxesDoNotTouchASideCast)
{
    Box("above", {1.5f, 1.5f});
    Box("below", {1.5f, -0.5f});
    // The cast runs through the row between the two boxes and ends in their column, so neither may
    // count merely for being next to it.
    EXPECT_FALSE(Cast({0.5f, 0.5f}, {1.5f, 0.5f}));
}

TEST_F(PhysicsTest, GridColliderMakesEveryTileAUnitBox)
{
    GameObject& walls = runtime.World().Create("Walls");
    walls.SetLayerByName("Blocking");
    auto& layer = walls.Add<TileLayer>();
    walls.Add<GridCollider>();
    // A negative cell shows that coordinates are rounded down, not towards zero: x = -1.5 belongs
    // to column -2. The tile reaches from -2 to -1, so a cast from -0.5 to -1.5 meets its right
    // edge half way.
    layer.SetTile({-2, 0}, std::make_shared<Tile>("wall"));
    RaycastHit hit = Cast({-0.5f, 0.5f}, {-1.5f, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, &walls);
    EXPECT_NEAR(hit.fraction, 0.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, -1, 1e-5f);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
    EXPECT_FALSE(Cast({-0.5f, 0.5f}, {-0.5f, 1.5f}));
}

TEST_F(PhysicsTest, MovedBoxIsFoundAtItsNewCell)
{
    GameObject& crate = Box("crate", {1.5f, 0.5f});
    crate.SetPosition({5.5f, 0.5f, 0});
    // No step runs after the move: the old place must be empty and the new one filled straight
    // away.
    EXPECT_FALSE(Cast({0.5f, 0.5f}, {1.5f, 0.5f}));
    EXPECT_TRUE(Cast({4.5f, 0.5f}, {5.5f, 0.5f}));
}

TEST_F(PhysicsTest, BodyMovesItsObjectAtTheNextPhysicsStep)
{
    GameObject& mover = Box("mover", {0.5f, 0.5f});
    Body& body = mover.Add<Body>();
    body.MovePosition({0.7f, 0.5f});
    EXPECT_EQ(mover.Position().x, 0.5f) << "the object waits for the physics step";
    EXPECT_FLOAT_EQ(body.Position().x, 0.7f) << "the body reports the requested position";
    runner.Step(2); // 1/30 s: at least one fixed step has run
    EXPECT_FLOAT_EQ(mover.Position().x, 0.7f);
}

// The smooth one-cell step of the movers, on the engine alone.
class Stepper : public Cloneable<Stepper>
{
public:
    bool moving = false;
    // Negative until the routine has ended once; from then on, the game time at which it did.
    double finishedAt = -1;

    // Covers one unit in moveTime seconds, whatever the frame rate; moveTime must not be zero, as
    // it is divided by. With 0.3 s and frames of 1/60 s each frame adds about 0.056, so a cell
    // takes some 18 frames.
    Routine Smooth(Vec2 end, float moveTime)
    {
        Body& body = *Object().Get<Body>();
        float sqrRemaining = (Object().Position().XY() - end).SqrMagnitude();
        float inverseMoveTime = 1 / moveTime;
        // What remains is measured from the object, not from the body. The body reports the
        // requested place at once while the object follows at a physics step, so the loop goes on
        // asking for the end until the object has arrived.
        while (sqrRemaining > 1.401298e-45f)
        {
            moving = true;
            // Goes on from the body's requested position. Starting from the object would lose the
            // progress of frames that had no physics step between them.
            Vec2 next = Vec2::MoveTowards(body.Position(), end,
                                          inverseMoveTime * Runtime::Current().GetTime().DeltaTime());
            body.MovePosition(next);
            sqrRemaining = (Object().Position().XY() - end).SqrMagnitude();
            co_await EndOfFrame{};
        }
        moving = false;
        finishedAt = Runtime::Current().GetTime().Now();
    }
};

TEST_F(PhysicsTest, SmoothOneCellStepLastsItsMoveTimePlusAtMostOneFixedStep)
{
    GameObject& mover = Box("mover", {0.5f, 0.5f});
    mover.Add<Body>();
    Stepper& stepper = mover.Add<Stepper>();
    runner.Step();
    double start = runtime.GetTime().Now();
    stepper.StartRoutine(stepper.Smooth({1.5f, 0.5f}, 0.3f));
    // moving is also false before the routine has begun, so finishedAt is needed to tell a
    // finished step from one not yet started.
    runner.StepUntil([&] { return !stepper.moving && stepper.finishedAt >= 0; }, 2);
    double lasted = stepper.finishedAt - start;
    EXPECT_GE(lasted, 0.3 - 1e-6);
    // The object reaches the end only at the physics step after the last request, and the routine
    // notices at its next frame; the limit allows one of each, plus rounding.
    EXPECT_LE(lasted, 0.3 + Time::FIXED_STEP + HeadlessRunner::FRAME + 1e-6);
    EXPECT_FLOAT_EQ(mover.Position().x, 1.5f);
}

TEST_F(PhysicsTest, AClaimHoldsItsCellForOneBoxUntilReleased)
{
    BoxCollider& first = *Box("first", {0.5f, 0.5f}).Get<BoxCollider>();
    BoxCollider& second = *Box("second", {2.5f, 0.5f}).Get<BoxCollider>();
    PhysicsWorld& world = runtime.Physics();
    // Neither box stands in this cell: the claim alone keeps it.
    const Cell between{1, 0};
    EXPECT_EQ(world.ClaimantOf(between, blocking), nullptr);
    EXPECT_TRUE(world.Claim(first, between));
    EXPECT_EQ(world.ClaimantOf(between, blocking), &first);
    EXPECT_FALSE(world.Claim(second, between)) << "the first to start wins";
    EXPECT_EQ(world.ClaimantOf(between, blocking), &first);
    world.Release(second, between);
    EXPECT_EQ(world.ClaimantOf(between, blocking), &first) << "only the holder gives a claim up";
    // A box holds one claim at a time, so claiming another cell frees the first without a call to
    // Release.
    EXPECT_TRUE(world.Claim(first, {0, 1}));
    EXPECT_EQ(world.ClaimantOf(between, blocking), nullptr) << "a new claim replaces the old";
    world.Release(first, {0, 1});
    EXPECT_TRUE(world.Claim(second, between));
    EXPECT_EQ(world.ClaimantOf(between, blocking), &second);
}

TEST_F(PhysicsTest, AClaimCountsOnlyWhereACastWouldCountItsBox)
{
    GameObject& mover = Box("mover", {0.5f, 0.5f});
    PhysicsWorld& world = runtime.Physics();
    ASSERT_TRUE(world.Claim(*mover.Get<BoxCollider>(), {1, 0}));
    EXPECT_EQ(world.ClaimantOf({1, 0}, Layers::Mask({"Ignore Raycast"})), nullptr)
        << "layer outside the mask";
    mover.SetActive(false);
    EXPECT_EQ(world.ClaimantOf({1, 0}, blocking), nullptr) << "inactive object";
    GameObject& other = Box("other", {2.5f, 0.5f});
    // The mover is inactive, so its claim no longer blocks anyone, although it was never released.
    EXPECT_TRUE(world.Claim(*other.Get<BoxCollider>(), {1, 0}))
        << "a claim that no longer counts is taken over";
    mover.SetActive(true);
    // Coming back does not return the claim to the mover; it stays with the box that took it over.
    EXPECT_EQ(world.ClaimantOf({1, 0}, blocking), other.Get<BoxCollider>());
    runtime.World().Destroy(other);
    runner.Step();
    EXPECT_EQ(world.ClaimantOf({1, 0}, blocking), nullptr) << "a destroyed box's claim goes with it";
}

} // namespace
