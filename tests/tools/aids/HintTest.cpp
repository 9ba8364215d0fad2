// Hints on the real level screen: from the start of a shipped level the hint is the first push of
// the solver's fewest-push solution, following hint after hint wins the level with three stars,
// and a crate pushed into a corner gets the word that the position cannot be won any more. The
// search runs on its worker thread; the test waits for its answer, never on the clock.
#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/GameManager.h"
#include "level/TileToolBuilder.h"
#include "level/TileToolLoader.h"
#include "rules/Crate.h"
#include "rules/Player.h"
#include "screens/aids/HintController.h"
#include "screens/controller/GameUI.h"
#include "screens/panels/WindowHandler.h"
#include "tests/support/LevelFile.h"
#include "tests/support/LevelScreen.h"
#include "tools/aids/SolverHints.h"
#include "tools/solver/Board.h"
#include "tools/solver/PushRules.h"
#include "tools/solver/Solver.h"

#include <deque>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace
{

class HintedLevel
{
public:
    // The shipped level `level`, or `levelText` written as level 1 of a folder of its own; hints
    // from the solver unless another `provider` is given.
    explicit HintedLevel(int level, const std::string& levelText = "",
                         std::shared_ptr<HintProvider> provider = nullptr)
    {
        // The tests judge the answer, not its speed: a limit far above the game's one second, so a
        // sanitizer build on a busy machine still finds every hint.
        hints = std::make_shared<Solver::SolverHints>(120.0);
        HintProvider::Install(provider ? provider : hints);
        GameSession::Options options;
        options.memoryStore = true;
        options.paintArt = false;
        if (!levelText.empty())
        {
            folder =
                std::filesystem::temp_directory_path() / ("crateswitch-hints-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            LevelFile::Write(folder, level, levelText);
            options.levelsDir = folder;
        }
        session = std::make_unique<GameSession>(options);
        runner = std::make_unique<engine::HeadlessRunner>(session->Runtime());
        OpenLevelScreen(*session, *runner, level);
        auto* loader = session->Runtime().World().FindComponent<TileTool::Loader::TileToolLoader>();
        builder = loader && loader->Built() ? loader->builder.Get() : nullptr;
        controller = session->Runtime().World().FindComponent<HintController>();
        Settle();
    }
    ~HintedLevel()
    {
        runner.reset();
        session.reset();
        HintProvider::Install(nullptr);
        if (!folder.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    bool Moving() const
    {
        if (builder->player->IsMoving())
            return true;
        for (const auto& [code, crates] : builder->PlacedCrates())
            for (const auto& crate : crates)
                if (crate.Get() && crate->IsMoving())
                    return true;
        return false;
    }

    // Until nothing has moved for longer than a crate waiting on an arrow takes to try again.
    void Settle()
    {
        for (int round = 0; round < 100; ++round)
        {
            runner->StepUntil([&] { return !Moving(); }, 600);
            runner->StepSeconds(0.6);
            if (!Moving())
                return;
        }
    }

    std::optional<Hint> AskForHint()
    {
        controller->RequestHint();
        controller->FinishSearch();
        return controller->Shown();
    }

    // Walks the shortest way to the cell behind the hinted crate, then pushes it.
    void Follow(const Hint& hint)
    {
        const Solver::Board board = Solver::Board::FromText(builder->LevelText());
        const Solver::PushRules rules(board);
        const std::optional<Solver::Position> position = hints->ToPosition(*controller->TakePosition());
        ASSERT_TRUE(position);
        std::vector<std::int16_t> occupancy;
        rules.FillOccupancy(*position, occupancy);
        auto index = [&](engine::Cell cell)
        { return (cell.y - (board.MinY() - 2)) * board.Width() + cell.x - (board.MinX() - 2); };
        const int target = index(engine::Neighbour(hint.crate, engine::Reverse(hint.direction)));
        // Breadth first from the player, remembering the step into each cell.
        std::vector<int> from(board.CellCount(), -2);
        std::deque<int> open = {position->player};
        from[position->player] = -1;
        while (!open.empty() && from[target] == -2)
        {
            const int cell = open.front();
            open.pop_front();
            for (int dir = 0; dir < Solver::DIRECTION_COUNT; ++dir)
            {
                const int next = board.Step(cell, dir);
                if (from[next] == -2 && rules.PlayerCanEnter(*position, occupancy, next))
                {
                    from[next] = dir;
                    open.push_back(next);
                }
            }
        }
        ASSERT_NE(from[target], -2) << "the hint's push cannot be reached";
        std::vector<engine::Direction> walk;
        for (int cell = target; from[cell] >= 0; cell = board.Step(cell, Solver::Opposite(from[cell])))
            walk.insert(walk.begin(), engine::DIRECTIONS[from[cell]]);
        walk.push_back(hint.direction);
        for (engine::Direction step : walk)
        {
            builder->player->Swipe(step);
            Settle();
        }
    }

    GameUI& UI() { return *GameUI::Instance(); }
    engine::HeadlessRunner& Runner() { return *runner; }
    bool Shows(const std::string& name) const
    {
        const engine::GameObject* object = session->Runtime().World().Find(name);
        return object && object->ActiveInHierarchy();
    }
    engine::Rect WidgetRect(const std::string& name) const
    {
        const engine::GameObject* object = session->Runtime().World().Find(name);
        const engine::Widget* widget = object ? object->Get<engine::Widget>() : nullptr;
        return widget ? widget->CanvasRect() : engine::Rect{};
    }
    TileTool::Builder::TileToolBuilder* builder = nullptr;
    HintController* controller = nullptr;
    std::shared_ptr<Solver::SolverHints> hints;

private:
    std::filesystem::path folder;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

// The crate and the way of the first push in the solver's move string, walking from `player`.
std::pair<engine::Cell, engine::Direction> FirstPush(const std::string& moves, engine::Cell player)
{
    for (char letter : moves)
    {
        const std::optional<engine::Direction> step = engine::DirectionOfLetter(letter);
        if (!step)
            continue;
        if (std::isupper(static_cast<unsigned char>(letter)))
            return {engine::Neighbour(player, *step), *step};
        player = engine::Neighbour(player, *step);
    }
    return {player, engine::Direction::Up};
}

class HintsOnShippedLevels : public ::testing::TestWithParam<int>
{
};

TEST_P(HintsOnShippedLevels, FollowingHintsWinsWithThreeStars)
{
    HintedLevel play(GetParam());
    ASSERT_TRUE(play.builder);
    ASSERT_TRUE(play.controller);
    const Solver::Result solution = Solver::Solve(play.builder->LevelText(), 30);
    ASSERT_TRUE(solution.pushes);
    const std::optional<Hint> first = play.AskForHint();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->kind, Hint::Kind::Push);
    EXPECT_EQ(first->pushesLeft, *solution.pushes);
    const auto [crate, way] =
        FirstPush(solution.moves, engine::CellUnder(play.builder->player->Object().Position()));
    EXPECT_EQ(first->crate, crate);
    EXPECT_EQ(first->direction, way);

    std::optional<Hint> hint = first;
    for (int pushes = 0; pushes < 300 && !play.UI().StarsWon(); ++pushes)
    {
        ASSERT_TRUE(hint && hint->kind == Hint::Kind::Push) << "after " << pushes << " pushes";
        play.Follow(*hint);
        if (!play.UI().StarsWon())
            hint = play.AskForHint();
    }
    ASSERT_TRUE(play.UI().StarsWon());
    EXPECT_EQ(*play.UI().StarsWon(), 3);
    EXPECT_EQ(GameManager::Instance()->PushCount(), *solution.pushes);
    EXPECT_LE(GameManager::Instance()->PushCount(), play.builder->data.star3);
}

// A handful across the set: ice, arrows, holes and several colours among them.
INSTANTIATE_TEST_SUITE_P(AFew, HintsOnShippedLevels, ::testing::Values(1, 6, 13, 22, 31, 40, 48));

TEST(Hints, ACrateInACornerCannotBeSolvedAnyMore)
{
    // Pushed left, the crate sticks in the corner at the corridor's end.
    const std::string level =
        LevelFile::Text({.star3 = 4, .star2 = 6, .star1 = 8, .startPositionX = 0, .startPositionY = 3},
                        {"#;#;#;#;#;#;#", "#;;;;;;#", "#;;L;P;l;;#", "#;#;#;#;#;#;#"});
    HintedLevel play(1, level);
    ASSERT_TRUE(play.builder);
    const std::optional<Hint> start = play.AskForHint();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->kind, Hint::Kind::Push);

    play.builder->player->Swipe(engine::Direction::Left);
    play.Settle();
    EXPECT_FALSE(play.controller->Shown()) << "a move clears the hint";
    const std::optional<Hint> stuck = play.AskForHint();
    ASSERT_TRUE(stuck);
    EXPECT_EQ(stuck->kind, Hint::Kind::Unsolvable);
    ASSERT_TRUE(play.UI().alertDialog->IsActive());
    EXPECT_NE(play.UI().alertText->PlainText().find("cannot be solved any more"), std::string::npos);
}

// A provider that answers only when the test lets it, whatever the clock says.
class HeldHints : public HintProvider
{
public:
    Hint NextPush(const BoardPosition&) override
    {
        released.wait();
        return answer;
    }
    void Release(Hint hint)
    {
        if (open)
            return;
        answer = hint;
        open = true;
        gate.set_value();
    }
    // Lets a search still held finish, so that a failed test ends instead of waiting for ever.
    struct ReleaseAtEnd
    {
        std::shared_ptr<HeldHints> hints;
        ~ReleaseAtEnd() { hints->Release({}); }
    };

private:
    bool open = false;
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
    Hint answer;
};

TEST(Hints, ThinkingIsShownWhileTheSearchRunsAndGoesWithTheAnswer)
{
    auto held = std::make_shared<HeldHints>();
    HintedLevel play(1, "", held);
    const HeldHints::ReleaseAtEnd release{held};
    ASSERT_TRUE(play.controller);
    EXPECT_FALSE(play.Shows("HintThinking"));
    play.controller->RequestHint();
    play.Runner().Step(30);
    EXPECT_TRUE(play.controller->Searching());
    EXPECT_TRUE(play.Shows("HintThinking")) << "half a second into the search";
    const engine::Rect sign = play.WidgetRect("HintThinking");
    const engine::Rect words = play.WidgetRect("HintThinkingText");
    EXPECT_GE(words.x, sign.x);
    EXPECT_GE(words.y, sign.y);
    EXPECT_LE(words.x + words.width, sign.x + sign.width) << "the words sit on their card";
    EXPECT_LE(words.y + words.height, sign.y + sign.height);

    const engine::Cell player = engine::CellUnder(play.builder->player->Object().Position());
    held->Release(
        {Hint::Kind::Push, engine::Neighbour(player, engine::Direction::Right), engine::Direction::Right, 3});
    play.controller->FinishSearch();
    EXPECT_FALSE(play.Shows("HintThinking"));
    ASSERT_TRUE(play.controller->Shown());
    EXPECT_TRUE(play.Shows("HintRing"));
}

TEST(Hints, ThinkingGoesAlsoWhenTheSearchGivesUp)
{
    auto held = std::make_shared<HeldHints>();
    HintedLevel play(1, "", held);
    const HeldHints::ReleaseAtEnd release{held};
    play.controller->RequestHint();
    play.Runner().Step();
    EXPECT_TRUE(play.Shows("HintThinking"));
    held->Release({});
    play.controller->FinishSearch();
    EXPECT_FALSE(play.Shows("HintThinking"));
    EXPECT_FALSE(play.controller->Shown());
}

} // namespace
