#pragma once

#include "app/session/GameSession.h"
#include "engine/app/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "screens/controller/GameUI.h"

#include <functional>

// Starts `session` and opens the level screen on `level` with swipe controls, run one frame past
// its load, as a player who chose that level would see it. `beforeLoad` runs just before the
// screen loads (a request to watch the solution, say).
inline void OpenLevelScreen(GameSession& session, engine::HeadlessRunner& runner, int level,
                            const std::function<void()>& beforeLoad = {})
{
    session.Start();
    runner.Step();
    GameManager::Instance()->SetIsSwipeControl(true);
    GameManager::Instance()->SetIsOnscreenControl(false);
    GameManager::Instance()->SetCurrentLevel(level);
    if (beforeLoad)
        beforeLoad();
    session.Runtime().Scenes().Load(GameUI::LEVEL);
    runner.Step();
}
