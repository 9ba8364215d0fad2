/*
 * Runs one hint search at a time and turns its answer into marks on the board. A request stores
 * the resting board in `asked` and hands the same position to the provider; each frame then polls
 * the future, and the answer is shown only if the board still equals `asked`. The future doubles
 * as the busy flag: it is valid from the request until the answer is taken.
 */
#include "screens/aids/HintController.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/text/Localisation.h"
#include "engine/tiles/Direction.h"
#include "game/PlayEvents.h"
#include "level/BuiltBoard.h"
#include "screens/aids/BoardReader.h"
#include "screens/controller/GameUI.h"

namespace
{
constexpr const char* UNSOLVABLE_TEXT = "hint_unsolvable";
} // namespace

// A copy starts with no search of its own.
HintController::HintController(const HintController& other)
    : engine::Cloneable<HintController>(other), PlayListener(other), builder(other.builder),
      crateMark(other.crateMark), wayMarks(other.wayMarks), thinking(other.thinking)
{
}

void HintController::OnStart()
{
    PlayEvents::Listen(*this);
    Clear();
    ShowThinking(false);
}

std::optional<BoardPosition> HintController::TakePosition() const
{
    const BuiltBoard* board = BuiltBoard::Of(builder);
    return board ? BoardReader::AtRest(*board) : std::nullopt;
}

void HintController::RequestHint()
{
    std::shared_ptr<HintProvider> provider = HintProvider::Installed();
    if (!provider || finished || Searching())
        return;
    std::optional<BoardPosition> position = TakePosition();
    if (!position)
        return;
    Clear();
    asked = *position;
    // The task holds its own position and a share in the provider, so moves made meanwhile do not
    // reach the search.
    search = std::async(std::launch::async,
                        [provider, position = *position] { return provider->NextPush(position); });
    ShowThinking(true);
}

void HintController::FinishSearch()
{
    if (!Searching())
        return;
    search.wait();
    TakeAnswer();
}

void HintController::OnFrame()
{
    // A wait of zero seconds only asks whether the answer is there, so the frame does not block.
    if (Searching() && search.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        TakeAnswer();
}

void HintController::TakeAnswer()
{
    // Taking the result empties the future, so a new request is possible even if this answer is
    // dropped below.
    const Hint hint = search.get();
    ShowThinking(false);
    // The player moved on (an undo, a redo) while the search ran: the answer is for another board.
    if (finished || TakePosition() != asked)
        return;
    switch (hint.kind)
    {
    case Hint::Kind::Push:
        Show(hint);
        break;
    case Hint::Kind::Unsolvable:
        shown = hint;
        if (GameUI* ui = GameUI::Instance())
            ui->ShowAlert(engine::Runtime::Current().Texts().Lookup(UNSOLVABLE_TEXT));
        break;
    case Hint::Kind::Unknown:
        engine::Log::Info("No hint for this position: the search gave up");
        break;
    }
}

void HintController::Show(const Hint& hint)
{
    Clear();
    shown = hint;
    // Half a unit reaches the middle of a cell: crate cell (3, 2) gives (3.5, 2.5).
    const engine::Vec2 centre{static_cast<float>(hint.crate.x) + 0.5f,
                              static_cast<float>(hint.crate.y) + 0.5f};
    if (auto* mark = crateMark.Get())
    {
        mark->Object().SetPosition(engine::Vec3(centre, 0));
        mark->Object().SetActive(true);
    }
    // The direction's enum value is the index, so the layout must fill wayMarks in that order.
    const std::size_t index = static_cast<std::size_t>(hint.direction);
    if (auto* way = wayMarks[index].Get())
    {
        way->Object().SetPosition(engine::Vec3(centre + engine::VectorOf(hint.direction), 0));
        way->Object().SetActive(true);
    }
}

void HintController::Clear()
{
    shown.reset();
    if (auto* mark = crateMark.Get())
        mark->Object().SetActive(false);
    for (const auto& ref : wayMarks)
        if (auto* way = ref.Get())
            way->Object().SetActive(false);
}

void HintController::ShowThinking(bool shown)
{
    if (engine::GameObject* sign = thinking.Get())
        sign->SetActive(shown);
}

void HintController::OnMovesChanged(int)
{
    // A running search is left alone; TakeAnswer drops its answer if the board differs by then.
    Clear();
}

void HintController::OnLevelFinished()
{
    finished = true;
    Clear();
}
