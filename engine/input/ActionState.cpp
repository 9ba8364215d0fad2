/*
 * Turns sources going down and up into per-frame flags, counting for each action how many sources
 * hold it. BeginFrame comes before the frame's Press and Release calls, or it would wipe what they
 * set.
 */
#include "engine/input/ActionState.h"

namespace engine
{

void ActionState::BeginFrame()
{
    for (Entry& entry : entries)
    {
        entry.pressed = false;
        entry.released = false;
        entry.taken = false;
    }
}

void ActionState::Press(int source, Action action)
{
    if (down.contains(source))
        return;
    down.emplace(source, action);
    Entry& entry = Of(action);
    // With Up and W both down, holders goes 0, 1, 2: only the first step sets pressed, and only
    // the return to 0 sets released.
    if (entry.holders++ == 0)
        entry.pressed = true;
}

void ActionState::Release(int source)
{
    auto found = down.find(source);
    if (found == down.end())
        return;
    Entry& entry = Of(found->second);
    down.erase(found);
    if (--entry.holders == 0)
        entry.released = true;
}

bool ActionState::Take(Action action)
{
    if (!Pressed(action))
        return false;
    Of(action).taken = true;
    return true;
}

} // namespace engine
