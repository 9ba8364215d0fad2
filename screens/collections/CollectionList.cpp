/*
 * Shows the shipped levels and the shelf's collections as one numbered list, cut into pages of as
 * many entries as the layout has. Entry 0 is the shipped levels and entry n is collection n - 1 of
 * the shelf; opening page, drawing and clicks all use this shift by one. OnStart finds the page
 * and Show draws it, as it does again after each page change. Pasting and opening a file only send
 * a request to the platform, and no result is read here.
 */
#include "screens/collections/CollectionList.h"

#include "engine/app/Platform.h"
#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/FormatComposite.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/SettingsKeys.h"
#include "level/CollectionShelf.h"
#include "screens/controller/GameUI.h"

#include <algorithm>

namespace
{

using TileTool::Data::CollectionShelf;

std::string Detail(int levels, int solved)
{
    // If the translated line does not fit its two arguments, it is shown as it stands.
    const std::string text = engine::Runtime::Current().Texts().Lookup(CollectionList::DETAIL_TEXT);
    return engine::FormatComposite(text, {std::to_string(levels), std::to_string(solved)}).value_or(text);
}

// Our levels finished so far: those with a best result stored.
int ShippedSolved(int levelCount)
{
    const engine::SettingsStore& store = engine::Runtime::Current().Store();
    int solved = 0;
    // Shipped levels are numbered from 1, and each stored star count adds one.
    for (int level = 1; level <= levelCount; ++level)
        solved += store.HasKey(SettingsKeys::LevelStarCount(level));
    return solved;
}

} // namespace

std::size_t CollectionList::EntryCount() const
{
    CollectionShelf* shelf = CollectionShelf::Instance();
    // The 1 is the shipped levels' entry, so the list is never empty, even without a shelf.
    return 1 + (shelf ? shelf->Collections().size() : 0);
}

int CollectionList::PageCount() const
{
    // Rounds up: 13 entries at 6 a page give (13 + 5) / 6 = 3 pages. As there is at least one
    // entry, there is at least one page.
    const std::size_t perPage = std::max<std::size_t>(entries.size(), 1);
    return static_cast<int>((EntryCount() + perPage - 1) / perPage);
}

// The chosen collection's place comes from its distance to the start of the shelf's array, so the
// pointer must be to an element of that array. One is added for the shipped levels: with 6 entries
// a page, collection 5 is entry 6 and opens page 1, the second.
void CollectionList::OnStart()
{
    // The page of the collection chosen last, so that coming back finds it.
    if (CollectionShelf* shelf = CollectionShelf::Instance(); shelf && shelf->Chosen() && !entries.empty())
        page = static_cast<int>(
            (static_cast<std::size_t>(shelf->Chosen() - shelf->Collections().data()) + 1) / entries.size());
    if (auto* open = openButton.Get())
        open->Object().SetActive(engine::Runtime::Current().GetPlatform().CanPickFiles());
    // Keys and controllers start on the first entry of the page: our levels, on the first.
    if (!entries.empty())
        if (engine::Button* first = entries.front().button.Get())
            first->SetPreferredFocus(true);
    Show();
}

void CollectionList::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.GetInput();
    // A platform that delivers pastes by itself is left out, so that one Ctrl+V does not ask for
    // the text twice.
    if (input.KeyHeld(engine::Key::Ctrl) && input.KeyPressed(engine::Key::V) &&
        !runtime.GetPlatform().PastesArriveByThemselves())
        PasteButtonClicked();
}

void CollectionList::Show()
{
    // Takes up a step past either end made by Previous or Next, and a page computed in OnStart.
    page = std::clamp(page, 0, PageCount() - 1);
    CollectionShelf* shelf = CollectionShelf::Instance();
    const GameManager* manager = GameManager::Instance();
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
    {
        const std::size_t index = static_cast<std::size_t>(page) * entries.size() + slot;
        const Entry& entry = entries[slot];
        engine::Button* button = entry.button.Get();
        if (!button)
            continue;
        button->Object().SetActive(index < EntryCount());
        // Slots left over on the last page are hidden and keep their old texts.
        if (index >= EntryCount())
            continue;
        std::string title;
        std::string detail;
        if (index == 0)
        {
            const int count = manager ? manager->LevelCount() : 0;
            title = engine::Runtime::Current().Texts().Lookup(OURS_TEXT);
            detail = Detail(count, ShippedSolved(count));
        }
        else
        {
            // An index above 0 passes the check against EntryCount only when there is a shelf, so
            // it is used without a test.
            const auto& shelved = shelf->Collections()[index - 1];
            const int solved =
                manager ? CollectionShelf::SolvedCount(shelved.collection, manager->Records()) : 0;
            title = shelved.collection.title;
            detail = Detail(static_cast<int>(shelved.collection.levels.size()), solved);
            if (!shelved.collection.author.empty())
                detail = shelved.collection.author + " \u00B7 " + detail;
        }
        if (auto* text = entry.title.Get())
            text->SetText(title);
        if (auto* text = entry.detail.Get())
            text->SetText(detail);
    }
    if (auto* button = previous.Get())
        button->SetInteractable(page > 0);
    if (auto* button = next.Get())
        button->SetInteractable(page + 1 < PageCount());
    if (auto* text = pageText.Get())
        text->SetText(std::to_string(page + 1) + " / " + std::to_string(PageCount()));
}

void CollectionList::EntryClicked(std::size_t slot)
{
    const std::size_t index = static_cast<std::size_t>(page) * entries.size() + slot;
    if (index >= EntryCount())
        return;
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    if (index == 0)
    {
        scenes.Load(GameUI::LEVEL_SELECT);
        return;
    }
    // The choice must be made before the load, since the collection screen goes back here when it
    // finds none chosen. Opening the shipped levels leaves the shelf's choice as it was.
    CollectionShelf::Instance()->Choose(index - 1);
    scenes.Load(GameUI::COLLECTION);
}

void CollectionList::Previous()
{
    --page;
    Show();
}

void CollectionList::Next()
{
    ++page;
    Show();
}

void CollectionList::PasteButtonClicked()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.GetPlatform().RequestPaste(runtime.GetInput());
}

void CollectionList::OpenButtonClicked()
{
    engine::Runtime::Current().GetPlatform().PickFile();
}
