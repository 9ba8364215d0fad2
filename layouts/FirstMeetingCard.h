#pragma once

namespace engine
{
class Scene;
class GameObject;
class Button;
} // namespace engine
namespace BoardLayout
{
struct Board;
}
class FirstMeetings;

// The level screen's first-meeting card ("FirstMeetingCard": a title, a row of four pictured
// cells, a sentence and a hint, closed by a tap anywhere) with its FirstMeetings component, and
// the "?" button ("HelpButton") that shows the cards of the level's pieces again.
namespace FirstMeetingCard
{
// Lays out the card over everything laid out on `canvas` so far.
FirstMeetings& AddCard(engine::Scene& scene, engine::GameObject& canvas, const BoardLayout::Board& board);
// The "?" button ("HelpButton", HELP_SIZE across), for the screen to place.
inline constexpr float HELP_SIZE = 150;
engine::Button& AddHelpButton(engine::Scene& scene, engine::GameObject& hud, FirstMeetings& meetings);
} // namespace FirstMeetingCard
