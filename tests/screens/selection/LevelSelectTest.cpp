// The level-selection screen's classes on small screens built by the tests: the pager's first
// page and later visits, the star requirement, the level buttons, the star total and the title.
#include "screens/selection/LevelSelect.h"

#include "engine/text/LocalisationToken.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "screens/menus/LevelTextLoader.h"
#include "screens/panels/WindowHandler.h"
#include "screens/selection/LevelSelectButton.h"
#include "screens/selection/LevelSelectMenu.h"
#include "screens/selection/PageSpread.h"
#include "screens/selection/StarCounterLoader.h"
#include "tests/support/ScreenFixture.h"

#include <deque>

namespace
{

// What a pager screen laid out by a test holds.
struct Pager
{
    // The pointers refer to objects of the scene last built and own nothing; ShowPager fills them
    // anew each time.
    LevelSelect* select = nullptr;
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
    WindowHandler* dialog = nullptr;
    std::vector<engine::GameObject*> pages;
};

class LevelSelectTest : public ScreenFixture
{
protected:
    // Pages needing the given stars; three pages of sixteen unless told otherwise.
    void ShowPager(std::vector<int> required = {0, 32, 64})
    {
        Show(
            [this, required](engine::Scene& scene)
            {
                // A test may show the screen twice. Without this reset the new pages would be
                // added behind the old ones and PagesOn would report six.
                pager = {};
                pager.select = &scene.Create("LevelSelect").Add<LevelSelect>();
                pager.previous = &scene.Create("Previous").Add<engine::Button>();
                pager.next = &scene.Create("Next").Add<engine::Button>();
                engine::GameObject& dialog = scene.Create("Dialog");
                dialog.Add<engine::WidgetGroup>();
                pager.dialog = &dialog.Add<WindowHandler>();
                pager.select->previous = *pager.previous;
                pager.select->next = *pager.next;
                pager.select->levelSelectDialog = *pager.dialog;
                pager.select->amountToken = scene.Create("Amount").Add<engine::LocalisationToken>("amount");
                pager.select->collectedToken =
                    scene.Create("Collected").Add<engine::LocalisationToken>("collected");
                for (int needed : required)
                {
                    engine::GameObject& page = scene.Create("Page");
                    // The stars needed to page forward to this page. The place in the list is the
                    // page's index, so menus and pages must be filled in the same order.
                    page.Add<LevelSelectMenu>().starAmmount = needed;
                    pager.pages.push_back(&page);
                    pager.select->menus.emplace_back(&page);
                }
            });
    }

    // Gates over the pages, one each, as the layout gives them.
    void AddGates()
    {
        // Runs after ShowPager, when the pager has already started, so a test calls SetPagesShown
        // next to bring the new gates up to date. The list is not emptied by ShowPager, so call
        // this once in a test, after the screen is shown.
        for (std::size_t i = 0; i < pager.pages.size(); ++i)
        {
            engine::GameObject& gate = runtime.World().Create("Gate", pager.pages[i]);
            gate.SetActive(false);
            gates.push_back(&gate);
            pager.select->gates.emplace_back(&gate);
        }
    }
    // Each gate is a child of its page, and the whole chain of parents is asked. A gate on a page
    // out of view therefore counts as off, even if its own flag is on.
    std::vector<bool> GatesOn() const
    {
        std::vector<bool> on;
        for (auto* gate : gates)
            on.push_back(gate->ActiveInHierarchy());
        return on;
    }

    // Asks for the page's own flag, the one the pager switches.
    std::vector<bool> PagesOn() const
    {
        std::vector<bool> on;
        for (auto* page : pager.pages)
            on.push_back(page->ActiveSelf());
        return on;
    }

    Pager pager;
    std::vector<engine::GameObject*> gates;
};

TEST_F(LevelSelectTest, FirstOpeningShowsThePageOfTheHighestUnlockedLevel)
{
    // With sixteen levels a page, the page is (maxLevel - 1) / 16 in whole numbers: 16 gives 0, 17
    // gives 1 and 33 gives 2. For 49 it is 3, which the manager keeps as it is while the pager
    // shows the last page, 2.
    struct Case
    {
        int maxLevel;
        int page;
        int managerPage;
    };
    // All 48 levels finished make MaxLevel 49, whose page is beyond the last: the last one shows.
    for (Case c :
         {Case{1, 0, 0}, Case{16, 0, 0}, Case{17, 1, 1}, Case{32, 1, 1}, Case{33, 2, 2}, Case{49, 2, 3}})
    {
        // The first-opening jump is tied to the manager's life, so each case needs a new world and
        // a new manager.
        engine::Runtime::Current().World().Clear();
        GameManager& manager = StartManager(48, c.maxLevel);
        // The pages need 32 and 64 stars and none are given here, so the first jump does not ask
        // for stars.
        ShowPager();
        SCOPED_TRACE("MaxLevel " + std::to_string(c.maxLevel));
        EXPECT_EQ(pager.select->ActiveIndex(), c.page);
        EXPECT_EQ(manager.Page(), c.managerPage);
        std::vector<bool> expected(3, false);
        expected[c.page] = true;
        EXPECT_EQ(PagesOn(), expected);
        // Each end locks its own button: nothing lies before page 0 or after page 2.
        EXPECT_EQ(pager.previous->Interactable(), c.page > 0);
        EXPECT_EQ(pager.next->Interactable(), c.page < 2);
    }
}

TEST_F(LevelSelectTest, LaterOpeningsReopenThePageLastShown)
{
    // MaxLevel 20 is on page 1, as (20 - 1) / 16 is 1. Going back must store 0 in the manager,
    // since the second screen has no other way to know the page.
    GameManager& manager = StartManager(48, 20);
    ShowPager();
    ASSERT_EQ(pager.select->ActiveIndex(), 1);
    pager.select->Previous();
    EXPECT_EQ(manager.Page(), 0);
    ShowPager();
    EXPECT_EQ(pager.select->ActiveIndex(), 0) << "the jump to MaxLevel's page happens once a run";
}

TEST_F(LevelSelectTest, ANewRunOpensOnTheHighestUnlockedPageAgain)
{
    StartManager(48, 20);
    ShowPager();
    pager.select->Previous();
    EXPECT_FALSE(LevelSelect::First());
    // The next run is a new game manager.
    runtime.World().Clear();
    // The same numbers as in the first run, so the return to page 1 can only come from the new
    // manager and not from a higher level.
    StartManager(48, 20);
    EXPECT_TRUE(LevelSelect::First());
    ShowPager();
    EXPECT_EQ(pager.select->ActiveIndex(), 1);
}

TEST_F(LevelSelectTest, PagingForwardWithTooFewStarsShowsTheDialogAndStays)
{
    // The third number is the stars collected: 20 against the 30 that page 1 needs. The dialog
    // gets both numbers, and neither the pager nor the manager may move.
    GameManager& manager = StartManager(48, 1, 20);
    ShowPager({0, 30, 64});
    pager.select->Next();
    EXPECT_TRUE(pager.dialog->IsActive());
    EXPECT_EQ(pager.select->amountToken->Value(), "30");
    EXPECT_EQ(pager.select->collectedToken->Value(), "20");
    EXPECT_EQ(pager.select->ActiveIndex(), 0);
    EXPECT_EQ(manager.Page(), 0);
    EXPECT_EQ(PagesOn(), (std::vector<bool>{true, false, false}));
}

TEST_F(LevelSelectTest, PagingForwardWithEnoughStarsAndBackWithout)
{
    // Exactly the number needed is enough: 30 stars open the page that needs 30.
    GameManager& manager = StartManager(48, 1, 30);
    ShowPager({0, 30, 64});
    pager.select->Next();
    EXPECT_FALSE(pager.dialog->IsActive());
    EXPECT_EQ(pager.select->ActiveIndex(), 1);
    EXPECT_EQ(manager.Page(), 1);
    EXPECT_TRUE(pager.previous->Interactable());
    EXPECT_TRUE(pager.next->Interactable());
    pager.select->Next();
    EXPECT_TRUE(pager.dialog->IsActive()) << "30 stars do not open a page needing 64";
    // Going back asks for no stars, and it works although the dialog is still showing.
    pager.select->Previous();
    EXPECT_EQ(pager.select->ActiveIndex(), 0);
    EXPECT_EQ(PagesOn(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(pager.previous->Interactable());
}

TEST_F(LevelSelectTest, SideBySideAPageInViewShowsItsGateUntilItsStarsAreCollected)
{
    GameManager& manager = StartManager(48, 1, 40);
    ShowPager({0, 30, 64});
    AddGates();
    // With two pages in view, page 1 is on screen without anyone paging to it, so its gate does
    // the asking that Next does for a single page.
    pager.select->SetPagesShown(2);
    EXPECT_EQ(PagesOn(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(GatesOn(), (std::vector<bool>{false, false, false})) << "40 stars open the page needing 30";
    EXPECT_TRUE(pager.next->Interactable());
    // Forward is the first page after the view; too few stars for it keep the view.
    pager.select->Next();
    EXPECT_TRUE(pager.dialog->IsActive());
    EXPECT_EQ(pager.select->amountToken->Value(), "64");
    EXPECT_EQ(manager.Page(), 0);
    pager.dialog->Hide();
    // 40 + 30 = 70 stars, enough for the page that needs 64.
    manager.AddStarCollected(30);
    pager.select->Next();
    EXPECT_EQ(pager.select->ActiveIndex(), 2);
    EXPECT_EQ(manager.Page(), 2);
    // The page reached is 2, but a view of two starting there would run past the end. It starts at
    // 3 - 2 = 1 instead and shows pages 1 and 2.
    EXPECT_EQ(pager.select->ViewStart(), 1) << "the view ends with the last page";
    EXPECT_EQ(PagesOn(), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(pager.next->Interactable());
    // Going back moves the start of the view from 1 to 0, so the first two pages show again.
    pager.select->Previous();
    EXPECT_EQ(pager.select->ViewStart(), 0);
    EXPECT_EQ(PagesOn(), (std::vector<bool>{true, true, false}));
}

TEST_F(LevelSelectTest, SideBySideTheGatesAreThoseOfOnePageAtATime)
{
    // The first opening jumps to MaxLevel's page without its stars, as one page at a time does:
    // that page is open, and a page before it too; paging back and forth again asks for the stars.
    GameManager& manager = StartManager(48, 20, 10);
    ShowPager({0, 30, 64});
    AddGates();
    pager.select->SetPagesShown(2);
    EXPECT_EQ(pager.select->ActiveIndex(), 1);
    EXPECT_EQ(PagesOn(), (std::vector<bool>{false, true, true}));
    // Page 1 was reached by the jump and stays open with 10 of its 30 stars. Page 2 lies ahead
    // with too few stars, so its gate is up.
    EXPECT_EQ(GatesOn(), (std::vector<bool>{false, false, true}));
    // The dialog takes its numbers from the page tapped: page 2 needs 64.
    pager.select->GateTapped(2);
    EXPECT_TRUE(pager.dialog->IsActive());
    EXPECT_EQ(pager.select->amountToken->Value(), "64");
    EXPECT_EQ(pager.select->collectedToken->Value(), "10");
    pager.dialog->Hide();
    pager.select->Previous();
    EXPECT_EQ(manager.Page(), 0);
    // Page 1 is now ahead of the page reached, and 10 stars are short of 30. Page 2 is out of
    // view, so its gate counts as off.
    EXPECT_EQ(GatesOn(), (std::vector<bool>{false, true, false})) << "the page needing 30 closes again";
    pager.select->GateTapped(0);
    EXPECT_FALSE(pager.dialog->IsActive()) << "an open page's gate says nothing";
    // Back to one page at a time: the page reached alone.
    pager.select->SetPagesShown(1);
    EXPECT_EQ(PagesOn(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(GatesOn(), (std::vector<bool>{false, false, false}));
}

TEST_F(LevelSelectTest, NoPagesShowNothingAndLockBothButtons)
{
    StartManager();
    // The empty braces pass a list without pages; they do not fall back to the default of three.
    ShowPager({});
    EXPECT_FALSE(pager.previous->Interactable());
    EXPECT_FALSE(pager.next->Interactable());
    // Called directly, past the locked buttons, to show that paging copes with an empty list and
    // opens no dialog.
    pager.select->Next();
    pager.select->Previous();
    EXPECT_FALSE(pager.dialog->IsActive());
}

// A locked level button as the layout shows it.
struct LevelButton
{
    LevelSelectButton* button = nullptr;
    engine::Text* number = nullptr;
    // Three of each, paired by index: the empty place and the filled star that belongs on it.
    std::vector<engine::Image*> empty, filled;

    // Counts by each image's own flag, so a hidden parent would not change the result.
    int Shown(const std::vector<engine::Image*>& images) const
    {
        int count = 0;
        for (auto* image : images)
            count += image->Object().ActiveSelf() ? 1 : 0;
        return count;
    }
    bool Interactable() const { return button->Object().Get<engine::Button>()->Interactable(); }
};

class LevelButtonTest : public ScreenFixture
{
protected:
    LevelButton& Add(engine::Scene& scene, int level)
    {
        // A deque keeps its elements in place when it grows at the end, so the reference returned
        // for one button stays valid while more are added.
        LevelButton& made = buttons.emplace_back();
        engine::GameObject& object = scene.Create("Level" + std::to_string(level));
        // The button, its number and its stars all start locked or hidden. Whatever a test then
        // finds switched on was switched on by the component.
        object.Add<engine::Button>().SetInteractable(false);
        made.button = &object.Add<LevelSelectButton>();
        made.button->level = level;
        made.number = &scene.Create("Number", &object).Add<engine::Text>();
        made.number->Object().SetActive(false);
        made.button->text = *made.number;
        for (int i = 0; i < 3; ++i)
        {
            made.empty.push_back(&scene.Create("Empty", &object).Add<engine::Image>());
            made.filled.push_back(&scene.Create("Filled", &object).Add<engine::Image>());
            made.empty.back()->Object().SetActive(false);
            made.filled.back()->Object().SetActive(false);
            // Both lists are filled in the same turn of the loop, so equal indices belong to the
            // same star place.
            made.button->disabledStars.emplace_back(made.empty.back());
            made.button->stars.emplace_back(made.filled.back());
        }
        return made;
    }

    std::deque<LevelButton> buttons;
};

TEST_F(LevelButtonTest, UnlocksUpToTheHighestLevelAndShowsTheBestStars)
{
    StartManager(48, 5);
    // The counts are stored before Show, because the buttons read them when the screen starts.
    // Level 6 gets stars although it is locked, to show that a stored count alone neither unlocks
    // a level nor shows its stars.
    Store().SetInt("Level_1_StarCount", 2);
    Store().SetInt("Level_2_StarCount", 0);
    Store().SetInt("Level_3_StarCount", 3);
    Store().SetInt("Level_6_StarCount", 3);
    Show(
        [this](engine::Scene& scene)
        {
            for (int level : {1, 2, 3, 4, 5, 6})
                Add(scene, level);
        });
    // A filled star does not remove the empty place under it: two stars out of three count as 3
    // empty and 2 filled. A stored 0 still shows the three places.
    struct Expected
    {
        bool unlocked;
        int empty;
        int filled;
    };
    // Level 4 was finished before its stars were kept (a later level is open); level 5 is open
    // and never played, so it shows no star places at all.
    const Expected expected[] = {{true, 3, 2}, {true, 3, 0}, {true, 3, 3},
                                 {true, 3, 0}, {true, 0, 0}, {false, 0, 0}};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const LevelButton& b = buttons[i];
        EXPECT_EQ(b.Interactable(), expected[i].unlocked);
        EXPECT_EQ(b.number->Object().ActiveSelf(), expected[i].unlocked);
        EXPECT_EQ(b.Shown(b.empty), expected[i].empty);
        EXPECT_EQ(b.Shown(b.filled), expected[i].filled);
        // The key must match the one the stars were stored under, and it is the same for a locked
        // level.
        EXPECT_EQ(b.button->Key(), "Level_" + std::to_string(i + 1) + "_StarCount");
    }
    EXPECT_EQ(buttons[0].number->PlainText(), "1");
}

// MaxLevel 60 covers both levels, so only the level count can lock 49: a level has to be within
// both limits.
TEST_F(LevelButtonTest, ALevelBeyondTheLevelCountStaysLocked)
{
    StartManager(48, 60);
    Show(
        [this](engine::Scene& scene)
        {
            Add(scene, 48);
            Add(scene, 49);
        });
    EXPECT_TRUE(buttons[0].Interactable());
    EXPECT_FALSE(buttons[1].Interactable());
}

TEST_F(LevelButtonTest, AStoredBestAboveThreeShowsTheThreeStarsThereAre)
{
    StartManager(48, 2);
    // There are only three star images, so a count of 7 must stop at the last one and not run past
    // the list.
    Store().SetInt("Level_1_StarCount", 7);
    Show([this](engine::Scene& scene) { Add(scene, 1); });
    EXPECT_EQ(buttons[0].Shown(buttons[0].filled), 3);
}

class StarCounterTest : public ScreenFixture
{
};

// The total is three stars for each level: 48 levels make 144 and 2 levels make 6.
TEST_F(StarCounterTest, ShowsCollectedStarsAgainstThreeALevel)
{
    struct Case
    {
        int stars;
        int levels;
        const char* text;
    };
    for (Case c :
         {Case{37, 48, "37 / 144"}, Case{12, 48, "12 / 144"}, Case{0, 48, "0 / 144"}, Case{5, 2, "5 / 6"}})
    {
        runtime.World().Clear();
        // A new store for each case, so nothing saved under one star count is read by the next.
        // The world is cleared first, so the old manager is gone by then.
        runtime.SetStore(std::make_unique<engine::SettingsStore>());
        StartManager(c.levels, 1, c.stars);
        engine::Text* text = nullptr;
        Show(
            [&](engine::Scene& scene)
            {
                engine::GameObject& object = scene.Create("Counter");
                text = &object.Add<engine::Text>();
                object.Add<StarCounterLoader>();
            });
        EXPECT_EQ(text->PlainText(), c.text);
    }
}

TEST_F(StarCounterTest, TitleIsTheScreenNameInUpperCase)
{
    engine::Text* text = nullptr;
    Show(
        [&](engine::Scene& scene)
        {
            engine::GameObject& object = scene.Create("Title");
            // Starts with another text, so the test fails if the loader leaves it alone. The name
            // comes from Show's second argument, and its digit and spaces must come through
            // unchanged.
            text = &object.Add<engine::Text>("old");
            object.Add<LevelTextLoader>();
        },
        "Level Select 2b");
    EXPECT_EQ(text->PlainText(), "LEVEL SELECT 2B");
}

} // namespace

namespace
{

TEST(PageSpreadTest, AsManyPagesSideBySideAsStayLargeEnoughToReadAndHit)
{
    // The gap is the space between neighbouring pages and the button side is measured at full
    // size; both are set by hand, so the results do not hang on a layout.
    PageSpread spread;
    spread.gap = 64;
    spread.buttonSide = 208;
    // The two page shapes a screen may offer: one tall, one square. Each case says which of them
    // it lays out.
    const engine::Vec2 portrait{952, 1060}, landscape{904, 904};
    struct Case
    {
        const char* shape;
        engine::Vec2 box;
        float scale, reference;
        engine::Vec2 page;
        int pages;
    };
    for (const Case& c : {Case{"9:16", {952, 1060}, 1, 1, portrait, 1},
                          // Three would shrink a button under 132 canvas units.
                          Case{"16:9", {1824, 622}, 1, 0.5625f, landscape, 3},
                          Case{"21:9", {2424, 622}, 1, 0.5625f, landscape, 3},
                          Case{"4:3", {1824, 982}, 0.75f, 0.5625f, landscape, 2},
                          Case{"1:1, the text would shrink", {1792, 1060}, 0.5625f, 0.5625f, portrait, 1}})
    {
        SCOPED_TRACE(c.shape);
        // The last number is how many pages exist, so it is also the most that may be placed side
        // by side.
        const PageSpread::Fit fit = spread.FitIn(c.box, c.scale, c.reference, c.page, 3);
        EXPECT_EQ(fit.pages, c.pages);
        // The room is the pages at full size plus the gaps between them. Three landscape pages
        // take 3 * 904 + 2 * 64 = 2840, two take 1872, and a single portrait page takes 952 with
        // no gap.
        EXPECT_FLOAT_EQ(fit.room.x,
                        static_cast<float>(c.pages) * c.page.x + static_cast<float>(c.pages - 1) * 64);
    }
    // The box would hold far more than two, so the count of pages has to be what limits the
    // result.
    EXPECT_EQ(spread.FitIn({100000, 100000}, 1, 1, landscape, 2).pages, 2) << "never more than there are";
}

} // namespace
