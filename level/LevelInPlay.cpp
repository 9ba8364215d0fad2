/*
 * Holds the level being played and finds the one to play. Levels made from a text are parsed at
 * once, in the constructor; a shipped level starts as a bare number and is read through
 * ReadShipped when its text, rules or key is first asked for. Both ways end in TakeText, which
 * fills the three together.
 */
#include "level/LevelInPlay.h"

#include "engine/app/Runtime.h"
#include "engine/resources/TextResources.h"
#include "game/GameManager.h"
#include "level/LevelKey.h"

namespace TileTool::Data
{

LevelInPlay::LevelInPlay(Origin origin, std::string levelText, std::string levelTitle)
    : origin(origin), title(std::move(levelTitle))
{
    TakeText(std::move(levelText));
    // Marks the text as present, so ReadShipped never looks for a resource for this level.
    read = true;
}

LevelInPlay LevelInPlay::Shipped(int number)
{
    LevelInPlay level;
    level.number = number;
    return level;
}

LevelInPlay LevelInPlay::OfCollection(const std::filesystem::path& file, const Collection& collection,
                                      const CollectionLevel& level)
{
    LevelInPlay played(Origin::Collection, level.text, level.title);
    played.SetCollection(file, collection.title, level.number);
    played.SetKnownSolutions(level.solutions);
    return played;
}

// Parsing comes first because it may throw; text, rules and key then keep the values they had.
void LevelInPlay::TakeText(std::string levelText) const
{
    const ParsedLevel parsed = LevelText::Parse(levelText);
    rules = parsed.data.rules;
    key = LevelKey::Of(parsed);
    text = std::move(levelText);
}

void LevelInPlay::ReadShipped() const
{
    // Without a runtime `read` stays false, so a later call can still load the level.
    if (read || !engine::Runtime::Exists())
        return;
    // Set before loading, so a missing or broken resource is tried once and not again at every
    // question.
    read = true;
    std::optional<std::string> shipped =
        engine::Runtime::Current().Resources().Load("Level/level_" + std::to_string(number));
    if (!shipped)
        return;
    try
    {
        TakeText(std::move(*shipped));
    }
    catch (const LevelFormatError&)
    {
        // Building the level says what is wrong with it; until then it has no key.
    }
}

const std::string& LevelInPlay::ContentKey() const
{
    ReadShipped();
    return key;
}

const std::string& LevelInPlay::Text() const
{
    ReadShipped();
    return text;
}

RuleSet LevelInPlay::Rules() const
{
    ReadShipped();
    return rules;
}

void LevelInPlay::SetCollection(std::filesystem::path file, std::string titleOfCollection, int place)
{
    collectionFile = std::move(file);
    collectionTitle = std::move(titleOfCollection);
    number = place;
}

std::shared_ptr<const LevelInPlay> LevelInPlay::Current()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager)
        return nullptr;
    // The cast gives null both when nothing is chosen and when the choice is another kind of
    // PlayedLevel; either way the shipped number decides.
    if (auto chosen = std::dynamic_pointer_cast<const LevelInPlay>(manager->LevelInPlay()))
        return chosen;
    return std::make_shared<const LevelInPlay>(Shipped(manager->CurrentLevel()));
}

void LevelInPlay::Choose(std::shared_ptr<const LevelInPlay> level)
{
    if (GameManager* manager = GameManager::Instance())
        manager->SetLevelInPlay(std::move(level));
}

} // namespace TileTool::Data
