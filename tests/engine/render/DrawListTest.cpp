// The scene's sprites by sorting order, kept up to date as they change, and what a camera is given.
#include "engine/render/DrawList.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteDisplay.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace
{

// Checks the list of sprites that a scene keeps for drawing: which ones a camera over a rectangle
// is given, in what order, and how changes are recorded. Sprites are made through the scene and
// changed through their objects, never added to the list by hand, so the tests show that the list
// follows by itself. Near asks for one sorting order and Sees searches them all. The later tests
// use the stamps of an order to ask where it changed since a given moment.
class DrawListTest : public ::testing::Test
{
protected:
    Runtime runtime;
    // Refers into the runtime and so must be declared after it.
    Scene& world = runtime.World();

    SpriteDisplay& Sprite(const std::string& name, Vec2 at, int order = 0)
    {
        GameObject& object = world.Create(name);
        object.SetPosition(Vec3(at));
        auto& sprite = object.Add<SpriteDisplay>();
        sprite.SetSortingOrder(order);
        return sprite;
    }
    // The names a camera over the rectangle would be given, in drawing order.
    std::vector<std::string> Near(int order, Vec2 low, Vec2 high)
    {
        std::vector<const SpriteDisplay*> found;
        // Fills the vector with pointers to the scene's own sprites, so the names are read before
        // anything is changed.
        world.Drawables().Near(order, low, high, found);
        std::vector<std::string> names;
        for (const SpriteDisplay* sprite : found)
            names.push_back(sprite->Object().Name());
        return names;
    }
    // Tells sprites apart by name alone, so a test must give different names to sprites it wants
    // to distinguish.
    bool Sees(Vec2 low, Vec2 high, const std::string& name)
    {
        for (int order : world.Drawables().Orders())
        {
            auto names = Near(order, low, high);
            if (std::find(names.begin(), names.end(), name) != names.end())
                return true;
        }
        return false;
    }
};

TEST_F(DrawListTest, SpritesComeByOrderThenInCreationOrder)
{
    // Created first but drawn after "a" and "b", since the sorting order counts before the time of
    // creation.
    Sprite("c", {0, 0}, 1);
    Sprite("a", {0, 0}, 0);
    Sprite("b", {1, 0}, 0);
    Sprite("d", {-3, 2}, 1);
    EXPECT_EQ(world.Drawables().Orders(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Near(0, {-5, -5}, {5, 5}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Near(1, {-5, -5}, {5, 5}), (std::vector<std::string>{"c", "d"}));
}

TEST_F(DrawListTest, FollowsMovesOrderChangesAndRemovals)
{
    SpriteDisplay& crate = Sprite("crate", {0.5f, 0.5f});
    SpriteDisplay& other = Sprite("other", {100.5f, 0.5f});
    const Vec2 low{-5, -5}, high{5, 5};
    EXPECT_TRUE(Sees(low, high, "crate"));
    EXPECT_FALSE(Sees(low, high, "other"));
    // Far beyond the first rectangle, so the sprite has to be found under its new place and no
    // longer under the old one.
    crate.Object().SetPosition({200.5f, 0.5f, 0});
    EXPECT_FALSE(Sees(low, high, "crate"));
    EXPECT_TRUE(Sees({195, -5}, {205, 5}, "crate"));
    other.SetSortingOrder(4);
    EXPECT_EQ(Near(4, {95, -5}, {105, 5}), (std::vector<std::string>{"other"}));
    world.Destroy(other.Object());
    world.RemoveDestroyed();
    EXPECT_EQ(world.Drawables().Size(), 1u);
    // Order 4 had only the removed sprite, so it goes from the list of orders too.
    EXPECT_EQ(world.Drawables().Orders(), (std::vector<int>{0}));
}

TEST_F(DrawListTest, AChildFollowsItsParentAndACopyIsListedOnItsOwn)
{
    GameObject& board = world.Create("board");
    SpriteDisplay& piece = Sprite("piece", {0.5f, 0.5f});
    piece.Object().SetParent(&board);
    // Only the parent is moved; the piece, half a unit from it, has to be found near (50, 50) all
    // the same.
    board.SetPosition({50, 50, 0});
    EXPECT_TRUE(Sees({45, 45}, {55, 55}, "piece"));
    GameObject& copy = world.Instantiate(piece.Object());
    // The copy would otherwise be hard to tell from the piece, as Sees looks for names.
    copy.SetName("copy");
    copy.SetPosition({-40, -40, 0});
    EXPECT_TRUE(Sees({-45, -45}, {-35, -35}, "copy"));
    EXPECT_TRUE(Sees({45, 45}, {55, 55}, "piece"));
}

// What a camera is not given must lie well outside it: a sprite reaching beyond the filing
// distance (a large one, or a tall picture) is given to every camera.
TEST_F(DrawListTest, ACameraIsGivenEverySpriteThatCouldReachIntoIt)
{
    struct Case
    {
        const char* what;
        Vec2 at;
        float size;
        // Whether the list gives the sprite to the camera, which may be true for one that stays
        // just outside.
        bool seen;
    };
    const Vec2 low{0, 0}, high{10, 10};
    // A sprite reaches half its size from its centre. At x = -1.9 with size 4 it ends at 0.1, just
    // inside; at x = 40 with size 90 it begins at -5. The one at the negative corner ends at -2,
    // outside the view, yet is given: the list may offer too much but not too little.
    for (const Case& c :
         {Case{"inside", {5, 5}, 1, true}, Case{"just outside the left edge", {-1.9f, 5}, 4, true},
          Case{"just above", {5, 11.9f}, 4, true}, Case{"far off", {40, 5}, 1, false},
          Case{"far off but large", {40, 5}, 90, true},
          Case{"at a negative corner", {-2.5f, -2.5f}, 1, true}})
    {
        SpriteDisplay& sprite = Sprite(c.what, c.at);
        sprite.SetSize(c.size);
        EXPECT_EQ(Sees(low, high, c.what), c.seen) << c.what;
    }
}

// Each change to what an order draws gives it a new stamp and a box around where it drew before
// and draws now; what changes nothing keeps the stamp; a change too far back is not known.
TEST_F(DrawListTest, EachChangeStampsItsOrderAndBoxesWhereItChanged)
{
    SpriteDisplay& crate = Sprite("crate", {0.5f, 0.5f});
    Sprite("other order", {30.5f, 30.5f}, 3);
    const DrawList& list = world.Drawables();
    struct Case
    {
        const char* change;
        std::function<void()> apply;
        // Whether the change alters what is drawn, and so must give the order a new stamp.
        bool stamps;
        // The box expected after the change, when it stamps.
        Vec2 low, high;
    };
    // Each case starts from what the one before it left. The first box spans both places of the
    // unit sprite, 0 to 1 and 2 to 3, hence 0 to 3. A tint changes only the present place, 2 to 3.
    const Case cases[] = {
        {"moved",
         [&] {
             crate.Object().SetPosition({2.5f, 0.5f, 0});
         },
         true,
         {0, 0},
         {3, 1}},
        {"moved to where it stands",
         [&] {
             crate.Object().SetPosition({2.5f, 0.5f, 0});
         },
         false,
         {},
         {}},
        {"tinted",
         [&] {
             crate.SetTint({1, 0, 0, 1});
         },
         true,
         {2, 0},
         {3, 1}},
        {"tinted the same",
         [&] {
             crate.SetTint({1, 0, 0, 1});
         },
         false,
         {},
         {}},
        {"larger", [&] { crate.SetSize(3); }, true, {1, -1}, {4, 2}},
        {"drawn aside",
         [&] {
             // The square of size 3 covers (1, -1) to (4, 2). The expected box is that square
             // grown by the offset's length of 1 on each side, not only to the right.
             crate.SetDrawOffset({1, 0});
         },
         true,
         {0, -2},
         {5, 3}},
        {"hidden", [&] { crate.Object().SetActive(false); }, true, {0, -2}, {5, 3}},
        {"hidden again", [&] { crate.Object().SetActive(false); }, false, {}, {}},
        {"shown", [&] { crate.Object().SetActive(true); }, true, {0, -2}, {5, 3}},
    };
    for (const Case& c : cases)
    {
        const std::uint64_t before = list.Stamp(0), otherBefore = list.Stamp(3);
        c.apply();
        EXPECT_EQ(list.Stamp(0) != before, c.stamps) << c.change;
        EXPECT_EQ(list.Stamp(3), otherBefore) << c.change << ": another order keeps its stamp";
        Vec2 low, high;
        // The question can be answered even if nothing has changed; the box then comes back inside
        // out, with low beyond high.
        ASSERT_TRUE(list.ChangedSince(0, before, low, high)) << c.change;
        if (c.stamps)
        {
            EXPECT_EQ(low, c.low) << c.change;
            EXPECT_EQ(high, c.high) << c.change;
        }
        else
            EXPECT_TRUE(low.x > high.x) << c.change << ": nothing changed";
    }
    const std::uint64_t longAgo = list.Stamp(0);
    // One change more than the list remembers. Each position differs from the one before, so each
    // move counts as a change.
    for (std::size_t i = 0; i <= DrawList::REMEMBERED; ++i)
        crate.Object().SetPosition({static_cast<float>(i), 0, 0});
    Vec2 low, high;
    EXPECT_FALSE(list.ChangedSince(0, longAgo, low, high)) << "forgotten";
    const std::uint64_t lately = list.Stamp(0);
    // The stamp was taken from order 0 but is used to ask about order 3, so stamps must be
    // comparable between orders.
    crate.SetSortingOrder(3);
    EXPECT_TRUE(list.ChangedSince(3, lately, low, high));
    EXPECT_EQ(list.Stamp(0), 0u) << "an order without sprites";
}

// Two scenes' lists are never taken for one another.
TEST_F(DrawListTest, EveryListHasItsOwnIdentity)
{
    // Both are empty and alike, so only an identity given to each list can tell them apart.
    const DrawList other, another;
    EXPECT_NE(world.Drawables().Identity(), other.Identity());
    EXPECT_NE(other.Identity(), another.Identity());
}

} // namespace
