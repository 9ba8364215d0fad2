#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine
{
class Button;
class Text;
} // namespace engine

// The collections screen's list: our own levels first, then each collection of the shelf with its
// title, its author, its number of levels and how many of them the player has solved, a page of
// entries at a time. Ours open level selection, a collection its levels (the collection screen).
// Ctrl+V, or the paste button, keeps the clipboard's level or collection (see CollectionArrivals);
// where the device lets the player pick a file (the browser), the open button does.
class CollectionList : public engine::Cloneable<CollectionList>
{
public:
    // One entry of the page: a button with a title and a line under it.
    struct Entry
    {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> detail;
    };

    // Localisation keys: our levels' title, and an entry's line ({0} levels, {1} solved).
    static constexpr const char* OURS_TEXT = "collections_ours";
    static constexpr const char* DETAIL_TEXT = "collections_detail";

    CollectionList() = default;
    CollectionList(const CollectionList&) = default;

    // Set by the layout.
    std::vector<Entry> entries;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> openButton;

    // Bound to the buttons.
    void EntryClicked(std::size_t slot);
    void Previous();
    void Next();
    void PasteButtonClicked();
    void OpenButtonClicked();

    // The entries there are (ours and one a collection), and the page on show (0 is the first).
    std::size_t EntryCount() const;
    int Page() const { return page; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Show();
    int PageCount() const;

    int page = 0;
};
