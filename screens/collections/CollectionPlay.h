#pragma once

#include "level/CollectionShelf.h"

#include <cstddef>

// Playing the levels of a collection: choosing one for the level screen (the level in play, from
// its collection on the shelf) and going on to the next. A refused level is never chosen.
class CollectionPlay
{
public:
    // Whether the level in play is a collection's.
    static bool InPlay();
    // Makes level `index` (0 is the first board) of `shelved` the level in play; false when that
    // level cannot be played.
    static bool Choose(const TileTool::Data::CollectionShelf::Shelved& shelved, std::size_t index);
    // Makes the next level of the in-play level's collection that can be played the level in play;
    // false when none follows.
    static bool ChooseNext();
    // The index of the in-play level in its collection on the shelf, when a collection's is in play.
    static std::optional<std::size_t> IndexInPlay();
};
