#pragma once

#include "engine/tiles/Direction.h"

#include <array>
#include <optional>

namespace engine
{

// What a player asks for, whatever the hand that asks: a key, a game controller's button or stick.
// Screens react to these, never to a particular device; ActionMap is the one place that says which
// key or button means which action.
enum class Action
{
    Confirm,
    Back,
    // A direction: a tap is one step or one move of the focus, a hold walks on.
    Up,
    Down,
    Left,
    Right,
    Undo,
    Redo,
    Restart,
    Hint,
    FocusNext,
    FocusPrevious,
    PagePrevious,
    PageNext,
    Options,
    Help,
    FullScreen
};

inline constexpr std::array<Action, 17> ACTIONS = {
    Action::Confirm,   Action::Back,          Action::Up,           Action::Down,     Action::Left,
    Action::Right,     Action::Undo,          Action::Redo,         Action::Restart,  Action::Hint,
    Action::FocusNext, Action::FocusPrevious, Action::PagePrevious, Action::PageNext, Action::Options,
    Action::Help,      Action::FullScreen};

inline constexpr std::array<Action, 4> DIRECTION_ACTIONS = {Action::Up, Action::Down, Action::Left,
                                                            Action::Right};

constexpr Action ActionOf(Direction direction)
{
    switch (direction)
    {
    case Direction::Up:
        return Action::Up;
    case Direction::Down:
        return Action::Down;
    case Direction::Left:
        return Action::Left;
    case Direction::Right:
        break;
    }
    return Action::Right;
}

constexpr std::optional<Direction> DirectionOf(Action action)
{
    switch (action)
    {
    case Action::Up:
        return Direction::Up;
    case Action::Down:
        return Direction::Down;
    case Action::Left:
        return Direction::Left;
    case Action::Right:
        return Direction::Right;
    default:
        return std::nullopt;
    }
}

} // namespace engine
