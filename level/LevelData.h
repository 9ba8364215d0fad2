#pragma once

#include "level/RuleSet.h"

#include <string>

namespace TileTool::Data
{

// The header of a level: star thresholds (highest push count that still earns three, two, one
// stars), the camera framing in world units (one cell is one unit), the grid cell of the first
// cell of the top row, the board size, and the rules the level plays under. The fields are the keys
// of the level's JSON header; `countX`, `countY` and the switch count are outputs of reading the
// rows. A fresh record holds zeros everywhere, no title, and plays under our own rules.
class LevelData
{
public:
    int star3 = 0;
    int star2 = 0;
    int star1 = 0;
    float cameraSize = 0;
    float cameraHorizontal = 0;
    float cameraVertical = 0;
    int startPositionX = 0;
    int startPositionY = 0;
    int countX = 0;
    int countY = 0;
    // Header key "rules": "own" (or absent) or "classic".
    RuleSet rules = RuleSet::Own;
    // The level's title and its author's name (header keys "title" and "author"): plain text of
    // at most LevelText::MAX_NAME_BYTES bytes, empty when the header has none.
    std::string title;
    std::string author;

    // Number of switch codes the builder placed; never read from the header.
    int SwitchCount() const { return switchCount; }
    void SetSwitchCount(int value) { switchCount = value; }

    // Back to zeros, no title and our own rules, except the switch count, which stays.
    void Reset();
    // "[star3:..,star2:..,...,startPositionY:..]": the eight header values, without the counts.
    std::string ToString() const;

    // The header keys, for engine::JsonReader.
    template <class Visitor> void VisitFields(Visitor& v)
    {
        v("star3", star3);
        v("star2", star2);
        v("star1", star1);
        v("cameraSize", cameraSize);
        v("cameraHorizontal", cameraHorizontal);
        v("cameraVertical", cameraVertical);
        v("startPositionX", startPositionX);
        v("startPositionY", startPositionY);
        v("countX", countX);
        v("countY", countY);
        v("rules", rules);
        v("title", title);
        v("author", author);
    }

private:
    int switchCount = 0;
};

} // namespace TileTool::Data
