// The push preview on the level screen: the mouse resting on a crate next to the player, or a pad
// direction held into a push, shows a faint trail to where the crate comes to rest, with the mark
// of how it ends there; it goes when the pointer or the finger does.
#include "engine/core/GameObject.h"
#include "game/SettingsKeys.h"
#include "tests/support/FlowFixture.h"

#include <nlohmann/json.hpp>

namespace
{

// y = 1 is the row of play; the player at (1, 1), a red crate at (2, 1).
const std::string ICE = "#;#;#;#;#;#;#\n#;P;R;I;I;I;#\n#;#;#;#;#;#;#\n";
const std::string HOLE = "#;#;#;#;#;#;#\n#;P;R;>;H; ;#\n#;#;#;#;#;#;#\n";
const std::string SWITCH = "#;#;#;#;#;#\n#;P;R;I;r;#\n#;#;#;#;#;#\n";

class PushPreviewFlow : public FlowFixture
{
protected:
    void Play(const std::string& rows)
    {
        const LevelHeader header{.star3 = 1,
                                 .star2 = 2,
                                 .star1 = 3,
                                 .cameraSize = 6,
                                 .cameraHorizontal = 3.5,
                                 .cameraVertical = 1.5,
                                 .startPositionX = 0,
                                 .startPositionY = 2};
        LevelFile::Write(LevelsDir(), 1, LevelFile::Header(header) + rows);
        // A player who has met every kind of piece: no first-meeting card covers the board.
        Seed(
            [](engine::SettingsStore& store)
            {
                for (const char* key : {SettingsKeys::MET_COLOURS, SettingsKeys::MET_ICE,
                                        SettingsKeys::MET_HOLES, SettingsKeys::MET_ARROWS})
                    store.SetString(key, SettingsKeys::TRUE_TEXT);
            });
        Launch();
        ToLevelSelection();
        Run("tap Level1Button");
    }
    // The cell of the shown mark named `name`, or "hidden".
    std::string Mark(const std::string& name)
    {
        engine::GameObject* mark = driver->Runtime().World().Find(name);
        if (!mark || !mark->ActiveInHierarchy())
            return "hidden";
        const engine::Vec3 at = mark->Position();
        return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    }
    // The cells of the dots on show, left to right.
    std::string Dots()
    {
        std::vector<std::pair<int, int>> cells;
        for (engine::GameObject* object : driver->Runtime().World().Objects())
            if (object->Name() == "PushTrailDot" && object->ActiveInHierarchy())
                cells.emplace_back(static_cast<int>(object->Position().x),
                                   static_cast<int>(object->Position().y));
        std::sort(cells.begin(), cells.end());
        std::string text;
        for (auto [x, y] : cells)
            text += (text.empty() ? "" : " ") + std::to_string(x) + "," + std::to_string(y);
        return text;
    }
    std::string Marks()
    {
        return Mark("PushTrailRest") + "|" + Mark("PushTrailLock") + "|" + Mark("PushTrailFall");
    }
};

TEST_F(PushPreviewFlow, ThePointerOnACrateNextToThePlayerShowsWhereItStops)
{
    Play(ICE);
    EXPECT_EQ(Marks(), "hidden|hidden|hidden");
    Run("hover 2 1");
    EXPECT_EQ(Dots(), "3,1 4,1");
    EXPECT_EQ(Marks(), "5,1|hidden|hidden");
    // Off the crate, the trail goes; nothing on the board moved.
    Run("hover 3 1");
    EXPECT_EQ(Dots(), "");
    EXPECT_EQ(Marks(), "hidden|hidden|hidden");
    EXPECT_EQ(nlohmann::json::parse(driver->Execute("state"))["history"], 0);
}

TEST_F(PushPreviewFlow, FallingAndLockingHaveMarksOfTheirOwn)
{
    Play(HOLE);
    Run("hover 2 1");
    EXPECT_EQ(Dots(), "3,1");
    EXPECT_EQ(Marks(), "hidden|hidden|4,1");
    Play(SWITCH);
    Run("hover 2 1");
    EXPECT_EQ(Marks(), "hidden|4,1|hidden");
}

TEST_F(PushPreviewFlow, AHeldPadDirectionShowsThePushUntilTheCrateStops)
{
    Play(ICE);
    Run("press PadRightButton\nwait 0.1");
    EXPECT_EQ(Marks(), "5,1|hidden|hidden");
    Run("wait 1.5\nrelease PadRightButton\nwait 0.2");
    EXPECT_EQ(Marks(), "hidden|hidden|hidden");
    EXPECT_EQ(Dots(), "");
}

} // namespace
