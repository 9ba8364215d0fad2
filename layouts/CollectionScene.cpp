/*
 * Lays out the screen that shows one collection's levels a page at a time. Build creates the
 * CollectionGrid component first; the helpers then make the texts, cells and buttons, and store
 * references to them in it. The texts start empty, as filling them is left to the component.
 * Clicks travel the other way, from the buttons to the component or to GameUI. Places are given
 * for a 1080 x 1920 portrait and a 1920 x 1080 landscape canvas.
 */
#include "layouts/CollectionScene.h"

#include "art/ArtNames.h"
#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "layouts/CommonPanels.h"
#include "layouts/SceneBuilding.h"
#include "layouts/ScreenStyle.h"
#include "screens/collections/BoardPicture.h"
#include "screens/collections/CollectionGrid.h"
#include "screens/controller/GameUI.h"

namespace CollectionScene
{

using namespace SceneBuilding;
using namespace ScreenStyle;

namespace
{

constexpr engine::Vec2 CELL{300, 316};
constexpr engine::Insets PORTRAIT_GRID{MARGIN, 300, MARGIN, 300};
constexpr engine::Insets LANDSCAPE_GRID{MARGIN, 200, MARGIN, 230};

// In portrait the title covers 70 to 180 from the top and the detail 190 to 260, clear of the grid
// at 300. In landscape they cover 20 to 120 and 124 to 184, with the grid at 200. Changing a
// height here means checking the grid insets too.
void AddHeader(engine::Scene& scene, engine::GameObject& canvas, CollectionGrid& grid)
{
    using engine::Anchor;
    using engine::Place;
    auto& title = AddText(scene, "TitleText", &canvas, {}, "", HEADING_SIZE);
    title.SetTextColor(ON_SKY);
    title.SetBold(true);
    Lay(title, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 110}, {0, 70}))
        .Landscape(Place::At(Anchor::Top, {1920 - 2 * MARGIN, 100}, {0, 20}));
    auto& detail = AddText(scene, "DetailText", &canvas, {}, "", CAPTION_SIZE);
    detail.SetTextColor(ON_SKY);
    Lay(detail, Place::At(Anchor::Top, {1080 - 2 * MARGIN, 70}, {0, 190}))
        .Landscape(Place::At(Anchor::Top, {1920 - 2 * MARGIN, 60}, {0, 124}));
    grid.title = title;
    grid.detail = detail;
}

void AddCells(engine::Scene& scene, engine::GameObject& canvas, CollectionGrid& grid)
{
    using engine::Anchor;
    using engine::Place;
    auto& box = AddDecoration(scene, "LevelGrid", &canvas, {}, "");
    Lay(box, Place::Fill(PORTRAIT_GRID), engine::Arrangement::Grid(3, CELL, {36, 20}))
        .Landscape(Place::Fill(LANDSCAPE_GRID), engine::Arrangement::Grid(6, CELL, {24, 12}));
    const float picture = BoardPicture::SIZE;
    // Slots count from 0 and object names from 1, so slot 0 belongs to "Cell1Button". CellClicked
    // gets the slot on the page, not a level number.
    for (int slot = 0; slot < CELLS; ++slot)
    {
        const std::string name = "Cell" + std::to_string(slot + 1);
        auto& button =
            AddButton(scene, name + "Button", &box.Object(), {0, 0, CELL.x, CELL.y}, Art::LEVEL_BUTTON);
        // The Ref is looked up at each click, so a click does nothing if the grid component is
        // gone.
        button.OnClick(
            [ref = engine::Ref<CollectionGrid>(grid), slot]
            {
                if (CollectionGrid* cells = ref.Get())
                    cells->CellClicked(static_cast<std::size_t>(slot));
            });
        auto& board = AddDecoration(scene, name + "Board", &button.Object(), {}, "");
        Lay(board, Place::At(Anchor::Top, {picture, picture}, {0, 14}));
        auto& number = AddText(scene, name + "Number", &button.Object(), {}, "", CAPTION_SIZE);
        number.SetTextColor(ON_CARD);
        number.SetBold(true);
        // The number takes 56 units and ends 8 above the card's edge. On a card 316 high with the
        // picture starting at 14, that leaves 316 - 8 - 56 - 14 = 238 for the picture.
        Lay(number, Place::Band(Anchor::Bottom, 56, {0, 0, 0, 8}));
        auto& mark = AddDecoration(scene, name + "Solved", &button.Object(), {}, Art::PREVIEW_LOCK);
        // Positive x goes right and negative y goes up, so the mark sticks out 6 units past the
        // card's corner.
        Lay(mark, Place::At(Anchor::TopRight, {84, 84}, {6, -6}));
        mark.Object().SetActive(false);
        // Cells are appended in slot order, so an index into grid.cells equals the slot its button
        // reports.
        grid.cells.push_back({button, board, mark, number});
    }
}

void AddFooter(engine::Scene& scene, GameUI& ui, engine::GameObject& canvas, CollectionGrid& grid)
{
    using engine::Anchor;
    using engine::Place;
    const engine::Vec2 round{ROUND_SIZE, ROUND_SIZE};
    const engine::Rect face{0, 0, ROUND_SIZE, ROUND_SIZE};
    // Spreads four round buttons evenly over the portrait width, with three gaps between them. The
    // second and third sit `inner` from their own side. Without a landscape place they keep these
    // distances there, which makes a pair at each side.
    const float gap = (1080 - 2 * MARGIN - 4 * ROUND_SIZE) / 3;
    const float inner = MARGIN + ROUND_SIZE + gap;
    auto& previous =
        AddIconButton(scene, "PreviousButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_PREVIOUS);
    Lay(previous, Place::At(Anchor::BottomLeft, round, {MARGIN, -MARGIN}));
    previous.OnClick(Call(grid, &CollectionGrid::Previous));
    auto& back =
        AddIconButton(scene, "CollectionsButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_LEVELS);
    Lay(back, Place::At(Anchor::BottomLeft, round, {inner, -MARGIN}));
    back.OnClick([] { engine::Runtime::Current().Scenes().Load(GameUI::COLLECTIONS); });
    auto& music = CommonPanels::AddMusicButton(scene, ui, canvas, face);
    Lay(music, Place::At(Anchor::BottomRight, round, {-inner, -MARGIN}));
    auto& next = AddIconButton(scene, "NextButton", &canvas, face, Art::ROUND_BUTTON, Art::ICON_NEXT);
    Lay(next, Place::At(Anchor::BottomRight, round, {-MARGIN, -MARGIN}));
    next.OnClick(Call(grid, &CollectionGrid::Next));
    grid.previous = previous;
    grid.next = next;
    auto& page = AddText(scene, "PageText", &canvas, {}, "", CAPTION_SIZE);
    page.SetTextColor(ON_SKY);
    page.SetBold(true);
    // In portrait the page text sits 24 units above the tops of the round buttons.
    Lay(page, Place::At(Anchor::Bottom, {400, 60}, {0, -MARGIN - ROUND_SIZE - 24}))
        .Landscape(Place::At(Anchor::Bottom, {400, 60}, {0, -MARGIN - 58}));
    grid.pageText = page;
}

} // namespace

// The component objects come before the helpers because those bind buttons to them. Content is
// created before the dialogs, so it stays the earlier child of the canvas although it is filled
// later.
void Build(engine::Scene& scene)
{
    engine::GameObject& canvas = AddScreenRoot(scene);
    engine::GameObject& content = scene.Create("Content", &canvas);
    const CommonPanels::Dialogs dialogs = CommonPanels::AddDialogs(scene, canvas);
    GameUI& ui = scene.Create("GameUI").Add<GameUI>();
    CollectionGrid& grid = scene.Create("CollectionGrid").Add<CollectionGrid>();

    auto& background = AddDecoration(scene, "Background", &content, {}, Art::MENU_BACKGROUND);
    background.SetPreserveAspect(false);
    Lay(background, engine::Place::Fill());
    AddHeader(scene, content, grid);
    AddCells(scene, content, grid);
    AddFooter(scene, ui, content, grid);
    CommonPanels::Wire(scene, ui, dialogs);
}

} // namespace CollectionScene
