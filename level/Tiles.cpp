/*
 * Pairs each crate code with its switch code through a fixed table, so 'L' gives 'l' and 'P' gives
 * NONE.
 */
#include "level/Tiles.h"

namespace TileTool::Data
{

char Tiles::SwitchForCrate(char crateCode)
{
    switch (crateCode)
    {
    case BLUE_CRATE:
        return BLUE_SWITCH;
    case BROWN_CRATE:
        return BROWN_SWITCH;
    case GREEN_CRATE:
        return GREEN_SWITCH;
    case GREY_CRATE:
        return GREY_SWITCH;
    case RED_CRATE:
        return RED_SWITCH;
    default:
        return NONE;
    }
}

} // namespace TileTool::Data
