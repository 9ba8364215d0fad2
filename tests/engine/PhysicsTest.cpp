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

#include <gtest/gtest.h>

using namespace engine;

namespace
{

// Boxes sit on cell centres, so a box at 1.5 fills the cell from 1 to 2 and a cast between
// neighbouring centres crosses one cell edge. Tests change the world directly and call the runner
// only where a frame or a fixed step has to pass.
class PhysicsTest : public ::testing::Test
{
protected:
    Runtime runtime;
    // Declared after the runtime it refers to, so it is built later and destroyed earlier.
    HeadlessRunner runner{runtime};
    const LayerMask blocking = Layers::Mask({"Default", "Blocking"});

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
    // The farther box is made first, so the order of creation cannot give the right answer by
    // chance.
    Box("far", {3.5f, 0.5f});
    GameObject& near = Box("near", {2.5f, 0.5f});
    RaycastHit hit = Cast({0.5f, 0.5f}, {4.5f, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, &near);
}

TEST_F(PhysicsTest, StartInsideABoxHitsAtDistanceZero)
{
    // The cast starts at the centre of this box, so a caller that casts from inside its own box
    // finds itself first, unless that box is disabled or off the mask.
    GameObject& around = Box("around", {0.5f, 0.5f});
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
        std::function<void(GameObject&)> change;
    };
    for (const Case& c :
         {Case{"disabled collider", [](GameObject& o) { o.Get<BoxCollider>()->SetEnabled(false); }},
          Case{"inactive object", [](GameObject& o) { o.SetActive(false); }},
          Case{"layer outside the mask", [](GameObject& o) { o.SetLayerByName("Ignore Raycast"); }}})
    {
        GameObject& target = Box("target", {1.5f, 0.5f});
        // The same cast must hit before the change, or the miss afterwards would prove nothing.
        ASSERT_TRUE(Cast({0.5f, 0.5f}, {1.5f, 0.5f})) << c.what;
        c.change(target);
        EXPECT_FALSE(Cast({0.5f, 0.5f}, {1.5f, 0.5f})) << c.what;
        runtime.World().Destroy(target);
        // The step lets the destroyed box go before the next case puts its own in the same place.
        runner.Step();
    }
}

TEST_F(PhysicsTest, NeighbouringBoxesDoNotTouchASideCast)
{
    Box("above", {1.5f, 1.5f});
    Box("below", {1.5f, -0.5f});
    // The boxes end at y = 1 and y = 0, each half a unit from the cast at y = 0.5.
    EXPECT_FALSE(Cast({0.5f, 0.5f}, {1.5f, 0.5f}));
}

TEST_F(PhysicsTest, GridColliderMakesEveryTileAUnitBox)
{
    GameObject& walls = runtime.World().Create("Walls");
    walls.SetLayerByName("Blocking");
    auto& layer = walls.Add<TileLayer>();
    walls.Add<GridCollider>();
    // Cell -2 spans x from -2 to -1. A cast from -0.5 to -1.5 enters it at -1, halfway along,
    // hence the fraction 0.5.
    layer.SetTile({-2, 0}, std::make_shared<Tile>("wall"));
    RaycastHit hit = Cast({-0.5f, 0.5f}, {-1.5f, 0.5f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, &walls);
    EXPECT_NEAR(hit.fraction, 0.5f, 1e-5f);
    EXPECT_FALSE(Cast({-0.5f, 0.5f}, {-0.5f, 1.5f}));
}

TEST_F(PhysicsTest, MovedBoxIsFoundAtItsNewCell)
{
    GameObject& crate = Box("crate", {1.5f, 0.5f});
    // No step runs between the move and the casts: a position set directly counts at once, unlike
    // one requested through a Body.
    crate.SetPosition({5.5f, 0.5f, 0});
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
    // Negative until Smooth has ended, because a moving flag that is false could also mean it has
    // not begun.
    double finishedAt = -1;

    // Moves at a constant speed of one unit per moveTime, so two cells would take twice as long.
    // The moveTime must not be zero, as the speed is its inverse.
    Routine Smooth(Vec2 end, float moveTime)
    {
        Body& body = *Object().Get<Body>();
        float sqrRemaining = (Object().Position().XY() - end).SqrMagnitude();
        float inverseMoveTime = 1 / moveTime;
        // The limit is the smallest positive float, so the loop ends only when the object stands
        // on the end point, not merely near it.
        while (sqrRemaining > 1.401298e-45f)
        {
            moving = true;
            // The next point is taken from the body, which already reports the last request, while
            // the remaining distance is taken from the object. Frames without a physics step thus
            // still add up: at 1/60 s a frame and 0.3 s a cell, each adds about 0.056 and 18 make
            // the cell.
            Vec2 next = Vec2::MoveTowards(body.Position(), end,
                                          inverseMoveTime * Runtime::Current().GetTime().DeltaTime());
            body.MovePosition(next);
            sqrRemaining = (Object().Position().XY() - end).SqrMagnitude();
            // The object moves only in a later physics step, so without giving up the frame here
            // the loop would never end.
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
    runner.StepUntil([&] { return !stepper.moving && stepper.finishedAt >= 0; }, 2);
    double lasted = stepper.finishedAt - start;
    EXPECT_GE(lasted, 0.3 - 1e-6);
    // The last request waits up to one fixed step to reach the object, and the routine may notice
    // only a frame later.
    EXPECT_LE(lasted, 0.3 + Time::FIXED_STEP + HeadlessRunner::FRAME + 1e-6);
    EXPECT_FLOAT_EQ(mover.Position().x, 1.5f);
}

TEST_F(PhysicsTest, AClaimHoldsItsCellForOneBoxUntilReleased)
{
    BoxCollider& first = *Box("first", {0.5f, 0.5f}).Get<BoxCollider>();
    BoxCollider& second = *Box("second", {2.5f, 0.5f}).Get<BoxCollider>();
    PhysicsWorld& world = runtime.Physics();
    // The free cell between the boxes, which stand in cells 0 and 2.
    const Cell between{1, 0};
    EXPECT_EQ(world.ClaimantOf(between, blocking), nullptr);
    EXPECT_TRUE(world.Claim(first, between));
    EXPECT_EQ(world.ClaimantOf(between, blocking), &first);
    EXPECT_FALSE(world.Claim(second, between)) << "the first to start wins";
    EXPECT_EQ(world.ClaimantOf(between, blocking), &first);
    world.Release(second, between);
    EXPECT_EQ(world.ClaimantOf(between, blocking), &first) << "only the holder gives a claim up";
    // A box holds one claim at a time, so claiming another cell gives up this one without a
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
    // The claim is judged when it is asked about, by the state of its box at that moment, just as
    // a cast would be.
    EXPECT_EQ(world.ClaimantOf({1, 0}, blocking), nullptr) << "inactive object";
    GameObject& other = Box("other", {2.5f, 0.5f});
    EXPECT_TRUE(world.Claim(*other.Get<BoxCollider>(), {1, 0}))
        << "a claim that no longer counts is taken over";
    mover.SetActive(true);
    // The first box does not get the cell back by becoming active again, since its claim was
    // replaced while it did not count.
    EXPECT_EQ(world.ClaimantOf({1, 0}, blocking), other.Get<BoxCollider>());
    runtime.World().Destroy(other);
    runner.Step();
    EXPECT_EQ(world.ClaimantOf({1, 0}, blocking), nullptr) << "a destroyed box's claim goes with it";
}

} // namespace
