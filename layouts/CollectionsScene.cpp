/*
 * Lays out the screen that lists the collections, with buttons to page through them and to paste
 * or open one. Build creates CollectionList and GameUI first, and the helpers then hang the
 * widgets under the content object. Entries, page buttons, the open button and the page text are
 * handed to CollectionList, which also receives their clicks; home goes to GameUI. Title and hint
 * are localised by key, while entry and page texts start empty for the list to fill.
 */
#include "layouts/CollectionsScene.h"

#include "art/ArtNames.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layouts/CommonPanels.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "screens/collections/CollectionList.h"
#include "screens/controller/GameUI.h"

namespace CollectionsScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{

constexpr engine::Vec2 PORTRAIT_ENTRY{1080 - 2 * MARGIN - 16, 196};
constexpr engine::Vec2 LANDSCAPE_ENTRY{880, 196};
constexpr engine::Insets PORTRAIT_LIST{MARGIN, 300, MARGIN, 360};
constexpr engine::Insets LANDSCAPE_LIST{MARGIN, 222, MARGIN, 236};

// Needs no CollectionList, since both texts are fixed keys. The hint ends at 180 + 110 = 290 in
// portrait and 134 + 70 = 204 in landscape, just above the list insets of 300 and 222.
void AddHeader(engine::Scene& scene, engine::GameObject& canvas)
{
    using engine::Anchor;
    using engine::Place;
    auto& title = AddLocalisedText(scene, "TitleText", &canvas, {}, "title_collections", TITLE_SIZE);
    title.SetTextColor(ON_SKY);
    title.SetBold(true);
    Lay(title, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 110}, {0, 70}))
        .Landscape(Place::At(Anchor::Top, {1920 - 2 * MARGIN, 110}, {0, 24}));
    auto& hint = AddLocalisedText(scene, "HintText", &canvas, {}, "collections_hint", CAPTION_SIZE);
    hint.SetTextColor(ON_SKY);
    // Two lines in portrait, where the longer languages need them.
    Lay(hint, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 110}, {0, 180}))
        .Landscape(Place::At(Anchor::Top, {1920 - 2 * MARGIN, 70}, {0, 134}));
}

void AddEntries(engine::Scene& scene, engine::GameObject& canvas, CollectionList& list)
{
    using engine::Place;
    auto& box = AddDecoration(scene, "EntryList", &canvas, {}, "");
    // One column in portrait, two in landscape, where a row takes 2 x 880 + 48 = 1808 units of the
    // width.
    Lay(box, Place::Fill(PORTRAIT_LIST), engine::Arrangement::Grid(1, PORTRAIT_ENTRY, {0, 24}))
        .Landscape(Place::Fill(LANDSCAPE_LIST), engine::Arrangement::Grid(2, LANDSCAPE_ENTRY, {48, 24}));
    for (int slot = 0; slot < ENTRIES; ++slot)
    {
        const std::string name = "Entry" + std::to_string(slot + 1);
        auto& button = AddButton(scene, name + "Button", &box.Object(),
                                 {0, 0, PORTRAIT_ENTRY.x, PORTRAIT_ENTRY.y}, Art::BUTTON);
        // Passes the position on the page, counted from 0, while the object names count from 1.
        // The Ref is checked at each click in case the list component is gone.
        button.OnClick(
            [ref = engine::Ref<CollectionList>(list), slot]
            {
                if (CollectionList* entries = ref.Get())
                    entries->EntryClicked(static_cast<std::size_t>(slot));
            });
        auto& title = AddText(scene, name + "Title", &button.Object(), {}, "", LABEL_SIZE);
        title.SetTextColor(ON_CARD);
        title.SetBold(true);
        // Title and detail are bands, so they follow the entry's width: at 880 wide, the side
        // insets of 40 leave 800 for text. Down the 196 units of height, the title runs from 24 to
        // 114 and the detail from 112 to 176.
        Lay(title, Place::Band(engine::Anchor::Top, 90, {40, 24, 40, 0}));
        auto& detail = AddText(scene, name + "Detail", &button.Object(), {}, "", CAPTION_SIZE);
        detail.SetTextColor(ON_CARD);
        Lay(detail, Place::Band(engine::Anchor::Top, 64, {40, 112, 40, 0}));
        // The order of this list must stay the slot order, as EntryClicked receives only a slot.
        list.entries.push_back({button, title, detail});
    }
}

void AddFooter(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, CollectionList& list)
{
    using engine::Anchor;
    using engine::Place;
    const engine::Vec2 round{ROUND_SIZE, ROUND_SIZE};
    const engine::Rect face{0, 0, ROUND_SIZE, ROUND_SIZE};
    // Even spacing of four round buttons across the portrait width. Landscape uses the same
    // distances from each side, which frees the middle for the paste and open buttons.
    const float gap = (1080 - 2 * MARGIN - 4 * ROUND_SIZE) / 3;
    const float inner = MARGIN + ROUND_SIZE + gap;
    auto& previous =
        AddIconButton(scene, "PreviousButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_PREVIOUS);
    Lay(previous, Place::At(Anchor::BottomLeft, round, {MARGIN, -MARGIN}));
    previous.OnClick(Call(list, &CollectionList::Previous));
    auto& home = AddIconButton(scene, "HomeButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_HOME);
    Lay(home, Place::At(Anchor::BottomLeft, round, {inner, -MARGIN}));
    home.OnClick(Call(ui, &GameUI::BackToMainMenuButtonClicked));
    auto& music = CommonPanels::AddMusicButton(scene, ui, canvas, face);
    Lay(music, Place::At(Anchor::BottomRight, round, {-inner, -MARGIN}));
    auto& next = AddIconButton(scene, "NextButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_NEXT);
    Lay(next, Place::At(Anchor::BottomRight, round, {-MARGIN, -MARGIN}));
    next.OnClick(Call(list, &CollectionList::Next));
    list.previous = previous;
    list.next = next;

    // Paste and open above the round buttons in portrait; between them in landscape.
    const engine::Vec2 wide{420, BUTTON_HEIGHT};
    auto& paste = AddLabelButton(scene, "PasteButton", &canvas, {0, 0, wide.x, wide.y}, Art::BUTTON, "paste");
    // The two wide buttons are 420 across and centred 230 to either side of the middle, so paste
    // spans -440 to -20 and open 20 to 440, with 40 between them. A wider button needs a larger
    // offset.
    Lay(paste, Place::At(Anchor::Bottom, wide, {-230, -MARGIN - ROUND_SIZE - 40}))
        .Landscape(Place::At(Anchor::Bottom, wide, {-230, -MARGIN}));
    paste.OnClick(Call(list, &CollectionList::PasteButtonClicked));
    auto& open =
        AddLabelButton(scene, "OpenButton", &canvas, {0, 0, wide.x, wide.y}, Art::BUTTON, "open_file");
    Lay(open, Place::At(Anchor::Bottom, wide, {230, -MARGIN - ROUND_SIZE - 40}))
        .Landscape(Place::At(Anchor::Bottom, wide, {230, -MARGIN}));
    open.OnClick(Call(list, &CollectionList::OpenButtonClicked));
    // Of the two wide buttons, only this one is handed to the list; paste is wired by its click
    // alone.
    list.openButton = open;

    auto& page = AddText(scene, "PageText", &canvas, {}, "", CAPTION_SIZE);
    page.SetTextColor(ON_SKY);
    page.SetBold(true);
    // In landscape the text is measured from the top: 1080 - 236 + 8 = 852, which is 8 below the
    // lower edge of the entry list. The 236 repeats the bottom inset of LANDSCAPE_LIST, so the two
    // must change together.
    Lay(page, Place::At(Anchor::Bottom, {400, 60}, {0, -MARGIN - 60}))
        .Landscape(Place::At(Anchor::Top, {400, 60}, {0, 1080 - 236 + 8}));
    list.pageText = page;
}

} // namespace

// The components are created before the helpers that bind clicks to them, and Wire comes last,
// when the dialogs and GameUI both exist. Creating the content object ahead of the dialogs keeps
// it the earlier child of the canvas.
void Build(engine::Scene& scene)
{
    engine::GameObject& canvas = AddScreenRoot(scene);
    engine::GameObject& content = scene.Create("Content", &canvas);
    const CommonPanels::Dialogs dialogs = CommonPanels::AddDialogs(scene, canvas);
    GameUI& ui = scene.Create("GameUI").Add<GameUI>();
    CollectionList& list = scene.Create("CollectionList").Add<CollectionList>();

    auto& background = AddDecoration(scene, "Background", &content, {}, Art::MENU_BACKGROUND);
    background.SetPreserveAspect(false);
    Lay(background, engine::Place::Fill());
    AddHeader(scene, content);
    AddEntries(scene, content, list);
    AddFooter(scene, ui, content, list);
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace CollectionsScene
