// The looks of level selection: the locks of level buttons and the page indicator.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/selection/LevelSelect.h"
#include "screens/selection/LockIcon.h"
#include "screens/selection/PageIndicator.h"
#include "tests/support/ScreenFixture.h"

namespace
{

// Builds small scenes in code and checks what two parts of level selection show: a lock that goes
// inactive once its button is interactable, and a label that writes the page as a count. Each test
// fills its scene in the callback given to Show and keeps pointers to what it checks afterwards.
class LevelSelectLooksTest : public ScreenFixture
{
};

TEST_F(LevelSelectLooksTest, LockShowsUntilTheButtonIsUnlocked)
{
    engine::Button* button = nullptr;
    engine::GameObject* lock = nullptr;
    Show(
        [&](engine::Scene& scene)
        {
            button = &scene.Create("Button").Add<engine::Button>();
            button->SetInteractable(false);
            lock = &scene.Create("Lock", &button->Object());
            lock->Add<engine::Image>();
            lock->Add<LockIcon>().button = *button;
        });
    runner.Step();
    EXPECT_TRUE(lock->ActiveSelf());
    button->SetInteractable(true);
    // The lock is checked only after another step, so it may follow the button in its frame
    // update, not at the SetInteractable call.
    runner.Step();
    EXPECT_FALSE(lock->ActiveSelf());
}

TEST_F(LevelSelectLooksTest, PageIndicatorCountsFromOne)
{
    StartManager(48, 20);
    engine::Text* text = nullptr;
    Show(
        [&](engine::Scene& scene)
        {
            auto& pager = scene.Create("Pager").Add<LevelSelect>();
            for (int i = 0; i < 3; ++i)
                pager.menus.emplace_back(&scene.Create("Page"));
            engine::GameObject& label = scene.Create("PageText");
            text = &label.Add<engine::Text>();
            auto& indicator = label.Add<PageIndicator>();
            indicator.pager = pager;
            // Matches the three pages added to the pager and gives the 3 in "2 / 3".
            indicator.pageCount = 3;
        });
    EXPECT_EQ(text->PlainText(), "2 / 3");
}

} // namespace
