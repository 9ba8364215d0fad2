/*
 * Ties the level in play to the collection chosen on the shelf, keeping no state of its own.
 * Choose is the one place that puts a level in play, and ChooseNext goes through it too, so both
 * refuse the same levels.
 */
#include "screens/collections/CollectionPlay.h"

#include "level/LevelInPlay.h"

namespace
{

using TileTool::Data::CollectionShelf;
using TileTool::Data::LevelInPlay;

// The collection on the shelf that the in-play level belongs to: the chosen one, when its file is.
const CollectionShelf::Shelved* ShelvedInPlay(const LevelInPlay& level)
{
    CollectionShelf* shelf = CollectionShelf::Instance();
    const CollectionShelf::Shelved* chosen = shelf ? shelf->Chosen() : nullptr;
    // The file identifies the collection: once another one is chosen, the level in play has no
    // place on the shelf.
    return chosen && chosen->file == level.CollectionFile() ? chosen : nullptr;
}

} // namespace

bool CollectionPlay::InPlay()
{
    const auto level = LevelInPlay::Current();
    return level && level->From() == LevelInPlay::Origin::Collection;
}

bool CollectionPlay::Choose(const CollectionShelf::Shelved& shelved, std::size_t index)
{
    // The range is checked first, because the second test reads the level.
    if (index >= shelved.collection.levels.size() || !shelved.collection.levels[index].Playable())
        return false;
    LevelInPlay::Choose(std::make_shared<const LevelInPlay>(
        LevelInPlay::OfCollection(shelved.file, shelved.collection, shelved.collection.levels[index])));
    return true;
}

std::optional<std::size_t> CollectionPlay::IndexInPlay()
{
    const auto level = LevelInPlay::Current();
    if (!level || level->From() != LevelInPlay::Origin::Collection || !ShelvedInPlay(*level))
        return std::nullopt;
    // Places count from 1, so place 5 is index 4.
    return static_cast<std::size_t>(level->Place() - 1);
}

bool CollectionPlay::ChooseNext()
{
    const auto level = LevelInPlay::Current();
    const CollectionShelf::Shelved* shelved = level ? ShelvedInPlay(*level) : nullptr;
    if (!shelved)
        return false;
    // Place 5 is index 4, so starting at index 5 is already the next level. Choose turns down
    // refused levels, and the loop passes over them.
    for (std::size_t index = static_cast<std::size_t>(level->Place());
         index < shelved->collection.levels.size(); ++index)
        if (Choose(*shelved, index))
            return true;
    return false;
}
