/*
 * Spreads the chosen collection's levels over a fixed set of cells, one page at a time. The chosen
 * collection is asked of the shelf again whenever it is needed; the page number is what the screen
 * itself remembers. OnStart picks the opening page and fills the heading, then Show fills the
 * cells. Previous and Next move the page and run Show again. Drawing and clicks both turn a slot
 * into a level through LevelOf, so a click acts on the level drawn in that cell.
 */
#include "screens/collections/CollectionGrid.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/FormatComposite.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "level/CollectionReader.h"
#include "level/CollectionShelf.h"
#include "screens/collections/BoardPicture.h"
#include "screens/collections/CollectionPlay.h"
#include "screens/controller/GameUI.h"

#include <algorithm>

namespace
{

using TileTool::Data::CollectionShelf;

const CollectionShelf::Shelved* Chosen()
{
    CollectionShelf* shelf = CollectionShelf::Instance();
    return shelf ? shelf->Chosen() : nullptr;
}

} // namespace

std::size_t CollectionGrid::LevelCount() const
{
    const CollectionShelf::Shelved* shelved = Chosen();
    return shelved ? shelved->collection.levels.size() : 0;
}

int CollectionGrid::PageCount() const
{
    // Rounds up, so 25 levels in 12 cells make (25 + 11) / 12 = 3 pages. The two lower bounds of 1
    // avoid a division by zero without cells and give an empty collection one page, which Show's
    // clamp relies on.
    const std::size_t perPage = std::max<std::size_t>(cells.size(), 1);
    return std::max(1, static_cast<int>((LevelCount() + perPage - 1) / perPage));
}

std::optional<std::size_t> CollectionGrid::LevelOf(std::size_t slot) const
{
    // With 12 cells, slot 3 of page 2 (the third page) is level 2 * 12 + 3 = 27. Without the check
    // on the slot, slot 12 of page 0 would name a level of the next page.
    const std::size_t index = static_cast<std::size_t>(page) * cells.size() + slot;
    return slot < cells.size() && index < LevelCount() ? std::optional<std::size_t>(index) : std::nullopt;
}

void CollectionGrid::OnStart()
{
    const CollectionShelf::Shelved* shelved = Chosen();
    if (!shelved)
    {
        // Leaves before the heading is filled, which reads the collection through this pointer.
        engine::Runtime::Current().Scenes().Load(GameUI::COLLECTIONS);
        return;
    }
    // Back from one of its levels, the page that holds it.
    const std::optional<std::size_t> played = CollectionPlay::IndexInPlay();
    // Index 27 with 12 cells opens page 2, and the remainder below puts the focus on slot 3.
    if (played && !cells.empty())
        page = static_cast<int>(*played / cells.size());
    // Keys and controllers start on the level played last, or the first.
    const std::size_t focusSlot = played && !cells.empty() ? *played % cells.size() : 0;
    // Without cells the slot is 0 and this test fails, so nothing is indexed.
    if (focusSlot < cells.size())
        if (engine::Button* button = cells[focusSlot].button.Get())
            button->SetPreferredFocus(true);
    const GameManager* manager = GameManager::Instance();
    const int solved = manager ? CollectionShelf::SolvedCount(shelved->collection, manager->Records()) : 0;
    if (auto* text = title.Get())
        text->SetText(shelved->collection.title);
    if (auto* text = detail.Get())
    {
        const std::string format = engine::Runtime::Current().Texts().Lookup(DETAIL_TEXT);
        // A translation that does not fit the two arguments is shown unformatted.
        std::string line =
            engine::FormatComposite(format, {std::to_string(LevelCount()), std::to_string(solved)})
                .value_or(format);
        if (!shelved->collection.author.empty())
            line = shelved->collection.author + " \u00B7 " + line;
        text->SetText(line);
    }
    Show();
}

void CollectionGrid::Show()
{
    // Previous and Next change the page unchecked; this brings it back into range before anything
    // is drawn from it.
    page = std::clamp(page, 0, PageCount() - 1);
    const CollectionShelf::Shelved* shelved = Chosen();
    const GameManager* manager = GameManager::Instance();
    for (std::size_t slot = 0; slot < cells.size(); ++slot)
    {
        const Cell& cell = cells[slot];
        engine::Button* button = cell.button.Get();
        if (!button)
            continue;
        const std::optional<std::size_t> index = LevelOf(slot);
        button->Object().SetActive(index.has_value());
        if (!index)
            continue;
        // An index exists only when a collection is chosen, so the pointer is not null here.
        const TileTool::Data::CollectionLevel& level = shelved->collection.levels[*index];
        if (auto* picture = cell.picture.Get())
        {
            // Cells are reused from page to page, so a refused level must clear and hide the
            // picture left by the level before it.
            picture->SetPicture(level.Playable() ? BoardPicture::Of(level.key, level.text) : nullptr);
            picture->Object().SetActive(level.Playable());
        }
        if (auto* mark = cell.solvedMark.Get())
            mark->Object().SetActive(level.Playable() && manager && manager->Records().Solved(level.key));
        if (auto* number = cell.number.Get())
            number->SetText(level.Playable() ? std::to_string(level.number)
                                             : std::to_string(level.number) + " !");
    }
    if (auto* button = previous.Get())
        button->SetInteractable(page > 0);
    // Pages count from 0: of 3 pages, page 2 is the last and turns the button off.
    if (auto* button = next.Get())
        button->SetInteractable(page + 1 < PageCount());
    if (auto* text = pageText.Get())
        text->SetText(std::to_string(page + 1) + " / " + std::to_string(PageCount()));
}

void CollectionGrid::CellClicked(std::size_t slot)
{
    const std::optional<std::size_t> index = LevelOf(slot);
    const CollectionShelf::Shelved* shelved = Chosen();
    if (!index || !shelved)
        return;
    const TileTool::Data::CollectionLevel& level = shelved->collection.levels[*index];
    GameUI* ui = GameUI::Instance();
    if (!level.Playable())
    {
        if (ui)
            ui->ShowAlert(
                TileTool::Data::CollectionReader::Message(shelved->collection.title, level, level.problem));
        return;
    }
    // The level must be in play before its screen is loaded, so the choice comes first, and a
    // refused choice loads nothing.
    if (CollectionPlay::Choose(*shelved, *index) && ui)
        ui->PlayChosenLevel();
}

void CollectionGrid::Previous()
{
    --page;
    Show();
}

void CollectionGrid::Next()
{
    ++page;
    Show();
}
