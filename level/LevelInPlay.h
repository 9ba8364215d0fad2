#pragma once

#include "game/PlayedLevel.h"
#include "level/Collection.h"
#include "level/RuleSet.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace TileTool::Data
{

// The level the level screen plays, as a value of its own, whatever it came from: a shipped level
// by number, a level of a collection file, the player's own level or a shared code. It holds the
// level's text in the single-file form (what the builder builds, the solver and the aids read),
// its rule set, its titles and its content key, so that the level screen, progress and kept
// positions need no shipped level number. A shipped level keeps its number, which keys its
// progress under "Level_N_..." as ever; every other level's progress is keyed by its content key.
//
// The one to play is chosen with Choose (the game manager holds it across screens, as it holds the
// current level); choosing a shipped level by number (GameManager::SetCurrentLevel) forgets the
// choice, so Current is then that shipped level.
class LevelInPlay : public PlayedLevel
{
public:
    enum class Origin
    {
        Shipped,
        Collection,
        // The player's own level, made in the editor.
        Own,
        // A level read from a code another player shared.
        Shared,
    };

    // A level of another origin than Shipped, from its text in the single-file form; the rule set
    // and the content key come from the text. Throws LevelFormatError for a text that cannot be read.
    LevelInPlay(Origin origin, std::string text, std::string title);
    // Shipped level `number`. Its text is read from the resource "Level/level_<number>" when first
    // asked for (the builder reads the resource itself): empty, with no key, when the resource
    // cannot be read, in which case building the level says why.
    static LevelInPlay Shipped(int number);
    // Level `level` of the collection read from `file`, which can be played (the reader made its
    // text), with the collection's place, titles and the stored solutions that solve it.
    static LevelInPlay OfCollection(const std::filesystem::path& file, const Collection& collection,
                                    const CollectionLevel& level);

    Origin From() const { return origin; }
    int ShippedNumber() const override { return origin == Origin::Shipped ? number : 0; }
    const std::string& ContentKey() const override;
    const std::string& Text() const;
    RuleSet Rules() const;
    // The level's own title ("" when it has none).
    const std::string& Title() const { return title; }

    // Where a collection's level lies: the collection file, its title, and the level's place in
    // it (1 is the first board); the next level of the collection is the next place.
    const std::filesystem::path& CollectionFile() const { return collectionFile; }
    const std::string& CollectionTitle() const { return collectionTitle; }
    int Place() const { return number; }
    void SetCollection(std::filesystem::path file, std::string collectionTitle, int place);

    // Solutions known for the level beyond the player's (the collection file's own, checked when
    // it was read), as move letters: u d l r, upper case for a push.
    const std::vector<std::string>& KnownSolutions() const { return knownSolutions; }
    void SetKnownSolutions(std::vector<std::string> solutions) { knownSolutions = std::move(solutions); }

    // The level the level screen plays next: the one chosen last, or the shipped level the game
    // manager's CurrentLevel names when none is chosen. Null without a game manager.
    static std::shared_ptr<const LevelInPlay> Current();
    // Makes `level` the level in play (and the game manager's CurrentLevel its shipped number, 0
    // for any other origin).
    static void Choose(std::shared_ptr<const LevelInPlay> level);

private:
    LevelInPlay() = default;
    // Reads a shipped level's resource the first time its text, rules or key are asked for.
    void ReadShipped() const;
    void TakeText(std::string levelText) const;

    Origin origin = Origin::Shipped;
    int number = 0;
    // Of a shipped level, filled when first asked for.
    mutable bool read = false;
    mutable std::string text;
    mutable RuleSet rules = RuleSet::Own;
    mutable std::string key;
    std::string title;
    std::filesystem::path collectionFile;
    std::string collectionTitle;
    std::vector<std::string> knownSolutions;
};

} // namespace TileTool::Data
