// The game manager's names for the undo history of the run, defined beside the history: the game
// state knows no piece of the board, the history works on them.
#include "game/GameManager.h"
#include "rules/UndoHistory.h"

UndoHistory& GameManager::History() const
{
    if (!history)
        history = std::make_shared<UndoHistory>();
    return *history;
}

void GameManager::AddToHistory(Player& player, engine::Vec2 direction)
{
    History().Add(player, direction);
}

void GameManager::AddToHistory(Player& player, Crate& crate, engine::Vec2 direction)
{
    History().Add(player, crate, direction);
}

void GameManager::BackMovement()
{
    History().Back();
}

const std::vector<MovingHistory>& GameManager::HistoryList() const
{
    return History().Records();
}

bool GameManager::CanRedo() const
{
    return History().CanRedo();
}

bool GameManager::Redo()
{
    return History().Redo();
}

std::size_t GameManager::RedoCount() const
{
    return History().RedoCount();
}

int GameManager::MoveCount() const
{
    return History().MoveCount();
}

std::string GameManager::MovesText() const
{
    return History().MovesText();
}

void GameManager::ResetMoves()
{
    History().ResetMoves();
}
