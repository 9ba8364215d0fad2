#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace engine
{
class Button;
class Image;
class Text;
} // namespace engine

// The collection screen: the title and author of the collection chosen on the shelf, how many of
// its levels are solved, and its levels a page at a time as a grid of small pictures of their
// boards, each with its number and a mark once solved. Any level can be played, in any order (a
// collection has no star gates); a level the reader refused shows no picture, and a tap says why.
// Without a collection chosen it goes back to the collections.
class CollectionGrid : public engine::Cloneable<CollectionGrid>
{
public:
    struct Cell
    {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Image> solvedMark;
        engine::Ref<engine::Text> number;
    };

    // Localisation key of the line under the title ({0} levels, {1} solved).
    static constexpr const char* DETAIL_TEXT = "collections_detail";

    CollectionGrid() = default;
    CollectionGrid(const CollectionGrid&) = default;

    // Set by the layout.
    std::vector<Cell> cells;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;
    engine::Ref<engine::Text> pageText;

    // Bound to the buttons.
    void CellClicked(std::size_t slot);
    void Previous();
    void Next();

    int Page() const { return page; }
    // The level (0 is the first board) a cell shows now, if any.
    std::optional<std::size_t> LevelOf(std::size_t slot) const;

protected:
    void OnStart() override;

private:
    void Show();
    int PageCount() const;
    std::size_t LevelCount() const;

    int page = 0;
};
