#pragma once

#include "engine/render/Picture.h"

#include <string>

// The small picture of a level's board for the collection screen's grid (Art::BoardThumbnail),
// from the level's text in the single-file form: its walls, floor, goals, crates and player, the
// floor the player can never reach left clear so that the board's shape reads. Pictures are made
// once a level and kept by content key for the run; they are painted when first drawn.
class BoardPicture
{
public:
    static constexpr int SIZE = 240;

    // The picture of the level `levelText` whose content key is `key`; nothing for a text that
    // cannot be read.
    static engine::PictureRef Of(const std::string& key, const std::string& levelText);
};
