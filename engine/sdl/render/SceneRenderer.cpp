#include "engine/sdl/render/SceneRenderer.h"

#include "engine/app/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDisplay.h"
#include "engine/tiles/TileLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressedLook.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine
{

namespace
{

Uint8 Channel(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Color WithAlpha(Color color, float alpha)
{
    return {color.r, color.g, color.b, color.a * alpha};
}

// A picture fitted inside a rectangle with its own shape, centred.
Rect Fit(const Picture& picture, const Rect& rect)
{
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
    const float width = picture.width * scale, height = picture.height * scale;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

constexpr Color DROPDOWN_FACE{0.97f, 0.97f, 0.96f, 1};
constexpr Color DROPDOWN_EDGE{0.55f, 0.56f, 0.6f, 1};
constexpr Color DROPDOWN_SELECTED{0.86f, 0.9f, 0.97f, 1};
constexpr Color DROPDOWN_TEXT{0.15f, 0.15f, 0.2f, 1};
// Share of a drop-down box's height taken by its text.
constexpr float DROPDOWN_TEXT_SHARE = 0.45f;
// Larger targets are left to the renderer's own scaling rather than painted at their size.
constexpr int MAX_RESIZED_SIDE = 4096;
// Pixels a side of a picture painted for a filtering renderer is rounded up to.
constexpr int SIZE_STEP = 8;

} // namespace

// Where a tile layer's cells land in output pixels: cell edges are rounded once, so neighbouring
// tiles share their edges exactly and no seam shows between them. Worked out in double precision,
// so that a board far from the origin lines up as well as one near it.
struct SceneRenderer::TilePlacement
{
    double unit = 0;
    double cameraX = 0, cameraY = 0;
    double centreX = 0, centreY = 0;
    // The cells drawn, inclusive.
    int minX = 0, maxX = -1, minY = 0, maxY = -1;

    bool operator==(const TilePlacement&) const = default;
    int EdgeX(int x) const { return static_cast<int>(std::lround(centreX + (x - cameraX) * unit)); }
    int EdgeY(int y) const { return static_cast<int>(std::lround(centreY - (y - cameraY) * unit)); }
    SDL_Rect CellRect(Cell cell) const
    {
        const int left = EdgeX(cell.x), right = EdgeX(cell.x + 1);
        const int top = EdgeY(cell.y + 1), bottom = EdgeY(cell.y);
        return {left, top, right - left, bottom - top};
    }
};

// One drawing step of a frame, in output pixels, with its colour as the channels it is drawn with.
// Two equal lists draw the same picture; pictures are held, so an address in a kept list is never
// taken by another picture.
struct SceneRenderer::Command
{
    enum class Kind : std::uint8_t
    {
        // The whole output in the bar colour; (w, h) is the output size.
        Clear,
        Fill,
        Clip,
        Unclip,
        // A picture to whole output pixels (resized first where the renderer needs it).
        CopyExact,
        // A picture to a rectangle in fractions of a pixel.
        Copy,
        Text,
        Triangle,
        // A tile layer's cells seen through the camera; (x, y, w, h) is the box of those cells.
        Tiles,
        // The sprites of one sorting order seen through the camera.
        Sprites
    };
    Kind kind = Kind::Fill;
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    float x = 0, y = 0, w = 0, h = 0;
    PictureRef picture;
    SDL_Texture* texture = nullptr;
    std::array<float, 6> points{};
    // For Tiles: the layer, what its tiles and look were when written down, and where its cells go.
    const TileLayer* layer = nullptr;
    std::uint64_t gridIdentity = 0, gridChanges = 0, lookChanges = 0;
    TilePlacement placement;
    // For Sprites: the draw list (the scene must live until EndFrame), the order, its stamp when
    // written down, and the camera.
    const DrawList* sprites = nullptr;
    std::uint64_t listIdentity = 0, spriteStamp = 0;
    int order = 0;
    CameraView camera;

    bool operator==(const Command&) const = default;

    void SetColor(Color color)
    {
        r = Channel(color.r);
        g = Channel(color.g);
        b = Channel(color.b);
        a = Channel(color.a);
    }
    void SetRect(const SDL_Rect& rect)
    {
        x = static_cast<float>(rect.x);
        y = static_cast<float>(rect.y);
        w = static_cast<float>(rect.w);
        h = static_cast<float>(rect.h);
    }
    SDL_Rect IntRect() const
    {
        return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
    }
};

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer(renderer), textures(renderer)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_RendererInfo info;
    // SDL's software renderer samples the nearest pixel whenever it scales a blended texture.
    resizeFirst = SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

SceneRenderer::~SceneRenderer()
{
    texts.Clear();
    textures.Clear();
}

void SceneRenderer::Draw(Runtime& runtime)
{
    // The board's camera may be framed by the layout.
    runtime.Ui().ApplyLayouts();
    BeginFrame(runtime.Ui().CanvasSize());
    DrawWorld(runtime.World());
    DrawWidgets(runtime.Ui());
    EndFrame();
}

void SceneRenderer::BeginFrame(Vec2 canvasSize)
{
    now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    view = Letterbox(static_cast<float>(width), static_cast<float>(height), canvasSize);
    commands.clear();
    Command clear;
    clear.kind = Command::Kind::Clear;
    clear.SetColor(barColor);
    clear.w = static_cast<float>(width);
    clear.h = static_cast<float>(height);
    commands.push_back(std::move(clear));
    // Integer edges, so that the canvas and its clip agree to the pixel.
    const Rect port = view.Viewport();
    SDL_Rect clip{static_cast<int>(std::lround(port.x)), static_cast<int>(std::lround(port.y)),
                  static_cast<int>(std::lround(port.x + port.width)) - static_cast<int>(std::lround(port.x)),
                  static_cast<int>(std::lround(port.y + port.height)) -
                      static_cast<int>(std::lround(port.y))};
    Command canvas;
    canvas.kind = Command::Kind::Fill;
    canvas.SetColor(canvasColor);
    canvas.SetRect(clip);
    commands.push_back(canvas);
    canvas.kind = Command::Kind::Clip;
    commands.push_back(std::move(canvas));
}

bool SceneRenderer::EndFrame()
{
    Command unclip;
    unclip.kind = Command::Kind::Unclip;
    commands.push_back(std::move(unclip));
    const bool changed = !drawOnlyChanges || !drawnValid || commands != drawn;
    const Change change = changed && drawOnlyChanges && drawnValid ? Compare(boxes) : Change::Whole;
    const bool draw = changed && change != Change::Unseen;
    if (draw && change == Change::Box && resizeFirst)
        ExecuteInBoxes();
    else if (draw)
        Execute(commands);
    // A change nothing shows of is taken as drawn: the screen is what drawing it would give.
    if (drawOnlyChanges && changed)
    {
        drawn.swap(commands);
        drawnValid = true;
    }
    commands.clear();
    // Only a drawn frame has marked what is on screen as used.
    if (draw && dropUnusedPictures)
    {
        textures.DropUnusedSince(now);
        dropUnusedPictures = false;
    }
    if (draw && now - lastEviction >= 1)
    {
        texts.Evict(now);
        textures.Evict(now);
        lastEviction = now;
    }
    return draw;
}

SceneRenderer::Change SceneRenderer::Compare(std::vector<SDL_Rect>& changed) const
{
    // Only lists of the same commands in the same order are compared piece by piece; anything
    // else (a widget shown or hidden, the output resized) is drawn whole.
    if (commands.size() != drawn.size() || commands.empty() || commands[0] != drawn[0])
        return Change::Whole;
    const SDL_Rect output{0, 0, static_cast<int>(commands[0].w), static_cast<int>(commands[0].h)};
    changed.clear();
    auto add = [&](const Command& command)
    {
        SDL_Rect covered;
        if (command.kind == Command::Kind::Triangle)
        {
            float left = command.points[0], right = left, top = command.points[1], bottom = top;
            for (int i = 1; i < 3; ++i)
            {
                left = std::min(left, command.points[2 * i]);
                right = std::max(right, command.points[2 * i]);
                top = std::min(top, command.points[2 * i + 1]);
                bottom = std::max(bottom, command.points[2 * i + 1]);
            }
            covered = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                       static_cast<int>(std::ceil(right - std::floor(left))) + 1,
                       static_cast<int>(std::ceil(bottom - std::floor(top))) + 1};
        }
        else
        {
            // Fractional edges reach into the pixels they touch.
            const int left = static_cast<int>(std::floor(command.x));
            const int top = static_cast<int>(std::floor(command.y));
            covered = {left, top, static_cast<int>(std::ceil(command.x + command.w)) - left,
                       static_cast<int>(std::ceil(command.y + command.h)) - top};
        }
        // What lies wholly off the output shows nowhere.
        if (SDL_IntersectRect(&covered, &output, &covered))
            AddToBoxes(covered, changed);
    };
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        if (commands[i] == drawn[i])
            continue;
        // A changed clip changes what everything after it shows.
        if (commands[i].kind != drawn[i].kind || commands[i].kind == Command::Kind::Clip ||
            commands[i].kind == Command::Kind::Clear || commands[i].kind == Command::Kind::Unclip)
            return Change::Whole;
        if (commands[i].kind == Command::Kind::Sprites)
        {
            Command changedSprites;
            if (!SpritesChanged(drawn[i], commands[i], changedSprites))
                return Change::Whole;
            add(changedSprites);
            continue;
        }
        add(commands[i]);
        add(drawn[i]);
    }
    if (changed.empty())
        return Change::Unseen;
    // A pixel more on every side, for edges that round outwards.
    for (SDL_Rect& each : changed)
    {
        each = {each.x - 1, each.y - 1, each.w + 2, each.h + 2};
        SDL_IntersectRect(&each, &output, &each);
    }
    return Change::Box;
}

void SceneRenderer::AddToBoxes(SDL_Rect rect, std::vector<SDL_Rect>& boxes)
{
    auto area = [](const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; };
    // Changes far apart (a piece on the board, a count at the top) are drawn in boxes of their
    // own rather than in one box over all that lies between them; near ones share a box.
    for (;;)
    {
        auto near = std::find_if(boxes.begin(), boxes.end(),
                                 [&](const SDL_Rect& box)
                                 {
                                     SDL_Rect both;
                                     SDL_UnionRect(&box, &rect, &both);
                                     return area(both) <= 2 * (area(box) + area(rect)) + 64 * 64;
                                 });
        if (near == boxes.end())
            break;
        SDL_UnionRect(&*near, &rect, &rect);
        boxes.erase(near);
    }
    boxes.push_back(rect);
    if (boxes.size() > MAX_BOXES)
    {
        SDL_Rect last = boxes.back();
        boxes.pop_back();
        SDL_UnionRect(&boxes.back(), &last, &boxes.back());
    }
}

void SceneRenderer::ExecuteInBoxes()
{
    // Each box is drawn from its own clear, so boxes that overlap give the same pixels twice.
    boxed = true;
    for (const SDL_Rect& each : boxes)
    {
        box = each;
        Execute(commands);
    }
    boxed = false;
}

bool SceneRenderer::SpritesChanged(const Command& before, const Command& now, Command& covered) const
{
    if (before.listIdentity != now.listIdentity || before.order != now.order || before.camera != now.camera)
        return false;
    Vec2 low, high;
    if (!now.sprites->ChangedSince(now.order, before.spriteStamp, low, high))
        return false;
    if (low.x > high.x || low.y > high.y)
    {
        covered.kind = Command::Kind::Fill;
        return true;
    }
    const CameraView& camera = now.camera;
    const Vec2 a = view.CanvasToOutput(camera.WorldToCanvas(low));
    const Vec2 b = view.CanvasToOutput(camera.WorldToCanvas(high));
    // Far beyond the output is as good as its edge; what is not a number is not drawn in a box.
    if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y))
        return false;
    const float limit = 2 * std::max(view.OutputWidth(), view.OutputHeight()) + 16;
    auto clamp = [limit](float value) { return std::clamp(value, -limit, limit); };
    const float left = clamp(std::min(a.x, b.x)), right = clamp(std::max(a.x, b.x));
    const float top = clamp(std::min(a.y, b.y)), bottom = clamp(std::max(a.y, b.y));
    covered.kind = Command::Kind::Fill;
    covered.x = left;
    covered.y = top;
    covered.w = right - left;
    covered.h = bottom - top;
    return true;
}

void SceneRenderer::Execute(const std::vector<Command>& list)
{
    lastPicture = nullptr;
    if (!boxed)
        heldTextures.clear();
    for (const Command& command : list)
        Run(command);
    // What a whole frame drew stays on screen outside a box: its textures stay in use with it.
    if (boxed)
        for (const auto& [key, picture] : heldTextures)
            TextureFor(picture, std::get<1>(key), std::get<2>(key));
    SDL_RenderSetClipRect(renderer, nullptr);
    lastPicture = nullptr;
    lastTexture = {};
}

void SceneRenderer::Run(const Command& command)
{
    switch (command.kind)
    {
    case Command::Kind::Clear:
        SDL_RenderSetClipRect(renderer, boxed ? &box : nullptr);
        SDL_SetRenderDrawColor(renderer, command.r, command.g, command.b, command.a);
        if (boxed)
        {
            // Clearing ignores the clip: the box is filled as a clear would.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &box);
        }
        else
            SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        break;
    case Command::Kind::Fill:
    {
        const SDL_FRect target{command.x, command.y, command.w, command.h};
        SDL_SetRenderDrawColor(renderer, command.r, command.g, command.b, command.a);
        SDL_RenderFillRectF(renderer, &target);
        break;
    }
    case Command::Kind::Clip:
    {
        SDL_Rect clip = command.IntRect();
        if (boxed && !SDL_IntersectRect(&clip, &box, &clip))
            clip = {box.x, box.y, 0, 0};
        SDL_RenderSetClipRect(renderer, &clip);
        break;
    }
    case Command::Kind::Unclip:
        SDL_RenderSetClipRect(renderer, boxed ? &box : nullptr);
        break;
    case Command::Kind::CopyExact:
        CopyExact(command.picture, command.IntRect(), command);
        break;
    case Command::Kind::Tiles:
        DrawTiles(command);
        break;
    case Command::Kind::Sprites:
        DrawSprites(command);
        break;
    case Command::Kind::Copy:
    {
        const PictureTexture texture = TextureFor(command.picture, static_cast<int>(std::lround(command.w)),
                                                  static_cast<int>(std::lround(command.h)));
        const SDL_FRect target{command.x, command.y, command.w, command.h};
        if (Prepare(texture, command))
            SDL_RenderCopyF(renderer, texture.texture, nullptr, &target);
        break;
    }
    case Command::Kind::Text:
    {
        const SDL_Rect target = command.IntRect();
        if (Prepare({command.texture, false}, command))
            SDL_RenderCopy(renderer, command.texture, nullptr, &target);
        break;
    }
    case Command::Kind::Triangle:
    {
        const SDL_Color colour{command.r, command.g, command.b, command.a};
        SDL_Vertex vertices[3];
        for (int i = 0; i < 3; ++i)
            vertices[i] = SDL_Vertex{SDL_FPoint{command.points[2 * i], command.points[2 * i + 1]}, colour,
                                     SDL_FPoint{0, 0}};
        SDL_RenderGeometry(renderer, nullptr, vertices, 3, nullptr, 0);
        break;
    }
    }
}

void SceneRenderer::DrawWorld(const Scene& world)
{
    const Camera* camera = world.FindComponent<Camera>();
    if (!camera)
        return;
    const CameraView cameraView = CameraView::Of(*camera, view.CanvasSize());
    if (!cameraView.IsValid())
        return;
    // Tile layers are few: found and ordered here. Sprites come from the scene's draw list, by
    // sorting order, only those near what the camera sees; a tile layer goes before the sprites
    // of its own order.
    std::vector<const TileLayer*> layers;
    for (const TileLayer* each : world.FindComponents<TileLayer>())
        layers.push_back(each);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const TileLayer* a, const TileLayer* b)
                     { return a->SortingOrder() < b->SortingOrder(); });
    const DrawList& sprites = world.Drawables();
    auto layer = layers.begin();
    for (int order : sprites.Orders())
    {
        for (; layer != layers.end() && (*layer)->SortingOrder() <= order; ++layer)
            DrawTileLayer(**layer, cameraView);
        // One command for the whole order: equal to the last frame's while nothing in it changed.
        Command command;
        command.kind = Command::Kind::Sprites;
        command.sprites = &sprites;
        command.listIdentity = sprites.Identity();
        command.spriteStamp = sprites.Stamp(order);
        command.order = order;
        command.camera = cameraView;
        commands.push_back(std::move(command));
    }
    for (; layer != layers.end(); ++layer)
        DrawTileLayer(**layer, cameraView);
}

void SceneRenderer::DrawTileLayer(const TileLayer& layer, const CameraView& camera)
{
    const TileGrid& grid = layer.Grid();
    if (grid.Count() == 0)
        return;
    Command tiles;
    tiles.kind = Command::Kind::Tiles;
    tiles.SetColor(layer.Tint());
    if (tiles.a == 0)
        return;
    const auto bounds = grid.Bounds();
    if (!bounds)
        return;
    const Vec2 low = camera.VisibleMin(), high = camera.VisibleMax();
    TilePlacement& placement = tiles.placement;
    placement.minX = std::max(bounds->first.x, static_cast<int>(std::floor(low.x)));
    placement.maxX = std::min(bounds->second.x, static_cast<int>(std::floor(high.x)));
    placement.minY = std::max(bounds->first.y, static_cast<int>(std::floor(low.y)));
    placement.maxY = std::min(bounds->second.y, static_cast<int>(std::floor(high.y)));
    if (placement.minX > placement.maxX || placement.minY > placement.maxY)
        return;
    placement.unit = static_cast<double>(camera.PixelsPerUnit()) * view.Scale();
    if (!(placement.unit > 0))
        return;
    const Vec2 centre = view.CanvasToOutput(camera.CentreOnCanvas());
    placement.centreX = centre.x;
    placement.centreY = centre.y;
    placement.cameraX = camera.Centre().x;
    placement.cameraY = camera.Centre().y;
    const int left = placement.EdgeX(placement.minX), right = placement.EdgeX(placement.maxX + 1);
    const int top = placement.EdgeY(placement.maxY + 1), bottom = placement.EdgeY(placement.minY);
    tiles.SetRect({left, top, right - left, bottom - top});
    tiles.layer = &layer;
    tiles.gridIdentity = grid.Identity();
    tiles.gridChanges = grid.Changes();
    tiles.lookChanges = layer.LookChanges();
    commands.push_back(std::move(tiles));
}

void SceneRenderer::DrawTiles(const Command& tiles)
{
    const TileGrid& grid = tiles.layer->Grid();
    const TilePlacement& placement = tiles.placement;
    int minX = placement.minX, maxX = placement.maxX, minY = placement.minY, maxY = placement.maxY;
    if (boxed)
    {
        // Only the cells under the box, and one more on each side for the rounding of their edges;
        // the clip keeps the rest of them off.
        auto cellAt = [](double position, int lowest, int highest)
        { return static_cast<int>(std::clamp(std::floor(position), double(lowest), double(highest))); };
        minX = cellAt(placement.cameraX + (box.x - placement.centreX) / placement.unit - 1, minX, maxX);
        maxX =
            cellAt(placement.cameraX + (box.x + box.w - placement.centreX) / placement.unit + 1, minX, maxX);
        minY = cellAt(placement.cameraY + (placement.centreY - (box.y + box.h)) / placement.unit - 1, minY,
                      maxY);
        maxY = cellAt(placement.cameraY + (placement.centreY - box.y) / placement.unit + 1, minY, maxY);
    }
    auto drawCell = [&](Cell cell, const TileRef& tile)
    {
        if (tile && tile->Picture())
            CopyExact(tile->Picture(), placement.CellRect(cell), tiles);
    };
    const double visibleCells =
        (static_cast<double>(maxX) - minX + 1) * (static_cast<double>(maxY) - minY + 1);
    // A big board seen through a small window is walked by visible cell, a small one by tile.
    if (visibleCells < static_cast<double>(grid.Count()))
    {
        for (int y = maxY; y >= minY; --y)
            for (int x = minX; x <= maxX; ++x)
                if (TileRef tile = grid.GetTile({x, y}))
                    drawCell({x, y}, tile);
    }
    else
        grid.ForEach(
            [&](Cell cell, const TileRef& tile)
            {
                if (cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY)
                    drawCell(cell, tile);
            });
}

void SceneRenderer::DrawSprites(const Command& sprites)
{
    const CameraView& camera = sprites.camera;
    Vec2 low = camera.VisibleMin(), high = camera.VisibleMax();
    if (boxed)
    {
        // Only the sprites that may reach into the box; the clip keeps the rest of them off.
        const Vec2 a = camera.CanvasToWorld(
            view.OutputToCanvas(Vec2{static_cast<float>(box.x), static_cast<float>(box.y)}));
        const Vec2 b = camera.CanvasToWorld(
            view.OutputToCanvas(Vec2{static_cast<float>(box.x + box.w), static_cast<float>(box.y + box.h)}));
        low = {std::max(low.x, std::min(a.x, b.x) - 1), std::max(low.y, std::min(a.y, b.y) - 1)};
        high = {std::min(high.x, std::max(a.x, b.x) + 1), std::min(high.y, std::max(a.y, b.y) + 1)};
    }
    sprites.sprites->Near(sprites.order, low, high, nearSprites);
    for (const SpriteDisplay* sprite : nearSprites)
        if (sprite->Object().ActiveInHierarchy())
            DrawSprite(*sprite, camera);
}

void SceneRenderer::DrawSprite(const SpriteDisplay& sprite, const CameraView& camera)
{
    const PictureRef& picture = sprite.Picture();
    if (!picture || picture->width <= 0 || picture->height <= 0 || sprite.Size() * sprite.DrawScale() <= 0)
        return;
    const float unit = camera.PixelsPerUnit() * view.Scale();
    const float width = sprite.Size() * sprite.DrawScale() * unit;
    const float height = width * static_cast<float>(picture->height) / static_cast<float>(picture->width);
    const Vec2 centre =
        view.CanvasToOutput(camera.WorldToCanvas(sprite.Object().Position().XY() + sprite.DrawOffset()));
    const Rect port = view.Viewport();
    if (centre.x + width / 2 < port.x || centre.x - width / 2 > port.x + port.width ||
        centre.y + height / 2 < port.y || centre.y - height / 2 > port.y + port.height)
        return;
    if (const auto copy =
            PictureCopy(picture, centre.x - width / 2, centre.y - height / 2, width, height, sprite.Tint()))
        Run(*copy);
}

void SceneRenderer::DrawWidgets(const UiSystem& ui)
{
    std::vector<std::pair<const Dropdown*, float>> openLists;
    for (const Widget* widget : ui.DrawOrder())
    {
        if (!widget->IsShown())
            continue;
        const float alpha = widget->EffectiveAlpha();
        // A held button's sink and an animation's lift are in the widget's own design units.
        const Vec2 sink = (Vec2{0, PressedLook::SinkOf(*widget)} + widget->DrawOffset()) * widget->Scale();
        if (auto* image = dynamic_cast<const Image*>(widget))
            DrawImage(*image, alpha, sink);
        else if (auto* button = dynamic_cast<const Button*>(widget))
            DrawButton(*button, alpha, sink);
        else if (auto* text = dynamic_cast<const engine::Text*>(widget))
            DrawTextWidget(*text, alpha, sink);
        else if (auto* dropdown = dynamic_cast<const Dropdown*>(widget))
        {
            DrawDropdownBox(*dropdown, alpha);
            if (dropdown->IsOpen())
                openLists.emplace_back(dropdown, alpha);
        }
    }
    for (const auto& [dropdown, alpha] : openLists)
        DrawDropdownList(*dropdown, alpha);
}

void SceneRenderer::DrawImage(const Image& image, float alpha, Vec2 sink)
{
    const Color tint = WithAlpha(image.Tint(), alpha);
    const Rect rect = image.CanvasRect().Offset(sink);
    if (image.Picture())
        DrawPicture(image.Picture(), rect, tint, image.PreserveAspect());
    // A picture-less image is a plain rectangle only when given a colour: a panel's bare image
    // keeps the default white tint and must not paint over the screen.
    else if (image.Tint() != Color{})
        FillRect(rect, tint);
}

void SceneRenderer::DrawButton(const Button& button, float alpha, Vec2 sink)
{
    PictureRef picture = button.normalPicture;
    if (!button.AcceptsInput() && button.disabledPicture)
        picture = button.disabledPicture;
    else if (button.IsPressed() && button.pressedPicture)
        picture = button.pressedPicture;
    const bool held = PressedLook::HeldButtonAt(button) == &button;
    const Color tint = WithAlpha(held ? PressedLook::ShadeOf(button, button.tint) : button.tint, alpha);
    const Rect rect = button.CanvasRect().Offset(sink);
    if (picture)
        DrawPicture(picture, rect, tint, false);
    else if (button.tint != Color{})
        FillRect(rect, tint);
}

void SceneRenderer::DrawTextWidget(const engine::Text& text, float alpha, Vec2 sink)
{
    TextStyle style;
    style.fontSize = text.FontSize() * text.Scale();
    style.color = WithAlpha(text.TextColor(), alpha);
    style.align = text.Align();
    style.bold = text.Bold();
    DrawText(text.Displayed(), text.CanvasRect().Offset(sink), style);
}

void SceneRenderer::DrawDropdownBox(const Dropdown& dropdown, float alpha)
{
    const Rect box = dropdown.CanvasRect();
    const float edge = std::max(2.0f, box.height * 0.04f);
    FillRect(box, WithAlpha(DROPDOWN_EDGE, alpha));
    FillRect({box.x + edge, box.y + edge, box.width - 2 * edge, box.height - 2 * edge},
             WithAlpha(DROPDOWN_FACE, alpha));
    const auto& options = dropdown.Options();
    const float arrowSpace = box.height;
    if (dropdown.Value() >= 0 && dropdown.Value() < static_cast<int>(options.size()))
    {
        TextStyle style;
        style.fontSize = box.height * DROPDOWN_TEXT_SHARE;
        style.color = WithAlpha(DROPDOWN_TEXT, alpha);
        style.align = TextAlign::Left;
        style.wrap = false;
        const float pad = box.height * 0.3f;
        DrawText(options[dropdown.Value()], {box.x + pad, box.y, box.width - pad - arrowSpace, box.height},
                 style);
    }
    // The arrow points down while closed and up while the list is open.
    const Vec2 centre{box.x + box.width - arrowSpace / 2, box.y + box.height / 2};
    const float half = box.height * 0.16f;
    const float rise = dropdown.IsOpen() ? -half * 0.6f : half * 0.6f;
    FillTriangle({centre.x - half, centre.y - rise}, {centre.x + half, centre.y - rise},
                 {centre.x, centre.y + rise}, WithAlpha(DROPDOWN_TEXT, alpha));
}

void SceneRenderer::DrawDropdownList(const Dropdown& dropdown, float alpha)
{
    const auto& options = dropdown.Options();
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
    {
        const Rect row = dropdown.OptionRect(i);
        const float edge = std::max(2.0f, row.height * 0.03f);
        FillRect(row, WithAlpha(DROPDOWN_EDGE, alpha));
        const Color face = i == dropdown.Value() ? DROPDOWN_SELECTED : DROPDOWN_FACE;
        // Rows share their edge lines, so the list reads as one box.
        FillRect({row.x + edge, row.y + (i == 0 ? edge : 0), row.width - 2 * edge,
                  row.height - edge - (i == 0 ? edge : 0)},
                 WithAlpha(face, alpha));
        TextStyle style;
        style.fontSize = row.height * DROPDOWN_TEXT_SHARE;
        style.color = WithAlpha(DROPDOWN_TEXT, alpha);
        style.align = TextAlign::Left;
        style.wrap = false;
        const float pad = row.height * 0.3f;
        DrawText(options[i], {row.x + pad, row.y, row.width - 2 * pad, row.height}, style);
    }
}

void SceneRenderer::FillRect(const Rect& canvasRect, Color color)
{
    if (color.a <= 0 || canvasRect.width <= 0 || canvasRect.height <= 0)
        return;
    const Rect out = view.CanvasToOutput(canvasRect);
    Command fill;
    fill.kind = Command::Kind::Fill;
    fill.SetColor(color);
    fill.x = out.x;
    fill.y = out.y;
    fill.w = out.width;
    fill.h = out.height;
    commands.push_back(std::move(fill));
}

void SceneRenderer::DrawPicture(const PictureRef& picture, const Rect& canvasRect, Color tint,
                                bool preserveAspect)
{
    if (!picture || tint.a <= 0)
        return;
    const Rect placed = preserveAspect ? Fit(*picture, canvasRect) : canvasRect;
    if (placed.width <= 0 || placed.height <= 0)
        return;
    const Rect out = view.CanvasToOutput(placed);
    CopyPicture(picture, out.x, out.y, out.width, out.height, tint);
}

void SceneRenderer::DrawText(const std::string& text, const Rect& canvasRect, const TextStyle& style)
{
    if (text.empty() || style.color.a <= 0)
        return;
    TextKey key;
    key.text = text;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * view.Scale())));
    key.bold = style.bold;
    key.wrapWidth = style.wrap ? std::max(0, static_cast<int>(canvasRect.width * view.Scale())) : 0;
    key.align = static_cast<int>(style.align);
    const TextImage& image =
        texts.Get(key, now,
                  [this](const TextKey& wanted)
                  {
                      TextImage made;
                      if (SDL_Surface* surface = fonts.Render(wanted))
                      {
                          made.texture.reset(SDL_CreateTextureFromSurface(renderer, surface));
                          made.width = surface->w;
                          made.height = surface->h;
                          SDL_FreeSurface(surface);
                          if (made.texture)
                          {
                              SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
                              SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
                          }
                      }
                      return made;
                  });
    if (!image.texture)
        return;
    const Rect out = view.CanvasToOutput(canvasRect);
    float x = out.x;
    if (style.align == TextAlign::Centre)
        x = out.x + (out.width - static_cast<float>(image.width)) / 2;
    else if (style.align == TextAlign::Right)
        x = out.x + out.width - static_cast<float>(image.width);
    const float y = out.y + (out.height - static_cast<float>(image.height)) / 2;
    // Whole pixels keep the glyphs as sharp as they were rendered.
    Command copy;
    copy.kind = Command::Kind::Text;
    copy.SetColor(style.color);
    copy.SetRect(
        {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), image.width, image.height});
    copy.texture = image.texture.get();
    commands.push_back(std::move(copy));
}

void SceneRenderer::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    if (color.a <= 0)
        return;
    Command triangle;
    triangle.kind = Command::Kind::Triangle;
    triangle.SetColor(color);
    const Vec2 points[3] = {a, b, c};
    for (int i = 0; i < 3; ++i)
    {
        const Vec2 out = view.CanvasToOutput(points[i]);
        triangle.points[2 * i] = out.x;
        triangle.points[2 * i + 1] = out.y;
    }
    commands.push_back(std::move(triangle));
}

PictureTexture SceneRenderer::TextureFor(const PictureRef& picture, int width, int height)
{
    if (!resizeFirst)
    {
        // The GPU filters as it scales: sizes in steps of a few pixels share one painting, so a
        // picture that grows or shrinks on screen is not painted anew every frame.
        width = (width + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
        height = (height + SIZE_STEP - 1) / SIZE_STEP * SIZE_STEP;
    }
    if (width > 0 && height > 0 && width <= MAX_RESIZED_SIDE && height <= MAX_RESIZED_SIDE)
        return textures.Get(picture, width, height, now);
    return textures.Get(picture, picture->width, picture->height, now);
}

void SceneRenderer::CopyPicture(const PictureRef& picture, float x, float y, float width, float height,
                                Color tint)
{
    if (auto copy = PictureCopy(picture, x, y, width, height, tint))
        commands.push_back(std::move(*copy));
}

std::optional<SceneRenderer::Command> SceneRenderer::PictureCopy(const PictureRef& picture, float x, float y,
                                                                 float width, float height, Color tint) const
{
    if (!picture || tint.a <= 0 || width <= 0 || height <= 0)
        return std::nullopt;
    Command copy;
    copy.SetColor(tint);
    if (copy.a == 0)
        return std::nullopt;
    copy.picture = picture;
    if (!resizeFirst)
    {
        copy.kind = Command::Kind::Copy;
        copy.x = x;
        copy.y = y;
        copy.w = width;
        copy.h = height;
        return copy;
    }
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    const SDL_Rect target{left, top, static_cast<int>(std::lround(x + width)) - left,
                          static_cast<int>(std::lround(y + height)) - top};
    if (target.w <= 0 || target.h <= 0)
        return std::nullopt;
    copy.kind = Command::Kind::CopyExact;
    copy.SetRect(target);
    return copy;
}

void SceneRenderer::CopyExact(const PictureRef& picture, const SDL_Rect& target, const Command& command)
{
    if (lastPicture != picture.get() || lastWidth != target.w || lastHeight != target.h)
    {
        lastPicture = picture.get();
        lastWidth = target.w;
        lastHeight = target.h;
        lastTexture = TextureFor(picture, target.w, target.h);
        if (!boxed)
            heldTextures.try_emplace({picture.get(), target.w, target.h}, picture);
    }
    if (Prepare(lastTexture, command))
        SDL_RenderCopy(renderer, lastTexture.texture, nullptr, &target);
}

bool SceneRenderer::Prepare(const PictureTexture& texture, const Command& command)
{
    if (!texture.texture || command.a == 0)
        return false;
    SDL_SetTextureColorMod(texture.texture, command.r, command.g, command.b);
    SDL_SetTextureAlphaMod(texture.texture, command.a);
    // An opaque picture at full strength covers what lies beneath: no blending to pay for.
    const bool cover = texture.opaque && command.a == 255;
    SDL_SetTextureBlendMode(texture.texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

} // namespace engine
