#pragma once

#include "engine/render/Picture.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/render/FontLibrary.h"
#include "engine/sdl/render/TextCache.h"
#include "engine/sdl/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <SDL_rect.h>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine
{

class Runtime;
class Scene;
class UiSystem;
class Image;
class Button;
class Dropdown;
class CameraView;
class TileLayer;
class SpriteDisplay;

// How a text is set: size in canvas pixels, colour (its alpha included), alignment in its rectangle,
// weight, and whether it wraps at the rectangle's width (line breaks always break).
struct TextStyle
{
    float fontSize = 48;
    Color color{0.15f, 0.15f, 0.2f, 1};
    TextAlign align = TextAlign::Centre;
    bool bold = false;
    bool wrap = true;
};

// Draws the world into an SDL renderer at whatever size its output has, with the canvas
// letterboxed and centred. Order: bars and canvas background; the board through the first
// active camera (tile layers and sprites by sorting order, a tile layer before a sprite of the same
// order); then the widgets in the UI system's drawing order; open drop-down lists last, above all.
// Textures are made on first use per picture and output size, each picture painted at the size
// it is drawn at; they and the texts (kept per key) are freed when unused for a few seconds. The renderer
// must outlive this object; nothing here presents. A frame is first written down as a list of drawing
// commands and drawn at EndFrame. When asked to draw only changes, EndFrame compares the list with the last
// one it drew and draws nothing when they agree: every picture, rectangle, tint, text and the output size are
// in the list, so an unchanged list is an unchanged picture. On the software renderer, whose output keeps the
// last frame, a list that differs from the last one only in some of its commands is drawn inside the box
// around what those commands covered before and cover now: pixel for pixel what drawing it whole would give
// there, at the cost of the part that changed.
class SceneRenderer
{
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // One whole frame of the runtime's world: BeginFrame, DrawWorld, DrawWidgets, EndFrame.
    void Draw(Runtime& runtime);

    // The steps of Draw, for a caller that draws more over the canvas before EndFrame.
    // BeginFrame reads the output size, clears it and keeps drawing inside the canvas, letterboxed
    // in the output (without bars when the canvas has the output's shape).
    void BeginFrame(Vec2 canvasSize);
    void DrawWorld(const Scene& world);
    void DrawWidgets(const UiSystem& ui);
    // Draws the frame; returns whether it drew (false only for an unchanged frame when drawing
    // only changes).
    bool EndFrame();

    // Off by default: every EndFrame draws.
    void SetDrawOnlyChanges(bool on) { drawOnlyChanges = on; }
    // The next EndFrame draws whatever it holds (the window was exposed or its contents lost).
    void Invalidate() { drawnValid = false; }
    // The next frame drawn frees every picture texture it does not use (a new screen is up).
    void DropUnusedPictures() { dropUnusedPictures = true; }

    // Canvas drawing, between BeginFrame and EndFrame; rectangles and points in canvas pixels.
    void FillRect(const Rect& canvasRect, Color color);
    // The picture stretched over the rectangle, or fitted inside it keeping its shape.
    void DrawPicture(const PictureRef& picture, const Rect& canvasRect, Color tint, bool preserveAspect);
    // The text inside the rectangle: aligned as the style says, centred vertically.
    void DrawText(const std::string& text, const Rect& canvasRect, const TextStyle& style);
    void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);

    // The letterbox of the latest BeginFrame.
    const Letterbox& View() const { return view; }
    void SetBarColor(Color color) { barColor = color; }
    void SetCanvasColor(Color color) { canvasColor = color; }
    Color CanvasColor() const { return canvasColor; }
    const TextCache& Texts() const { return texts; }
    std::size_t TextureCount() const { return textures.Size(); }

private:
    struct TilePlacement;
    struct Command;

    // Writes the layer down as one command, equal to the last frame's while the layer, its tiles
    // and the camera stay as they were; its cells are drawn when the list is (the layer must live
    // until EndFrame).
    void DrawTileLayer(const TileLayer& layer, const CameraView& camera);
    // A tile layer's cells: all of them, or only those under the box when drawing a changed box.
    void DrawTiles(const Command& tiles);
    // Copies a picture to whole output pixels with the command's colour.
    void CopyExact(const PictureRef& picture, const SDL_Rect& target, const Command& command);
    // One sorting order's sprites, drawn straight away: those the camera sees, or only those that
    // reach into the box when drawing a changed box.
    void DrawSprites(const Command& sprites);
    void DrawSprite(const SpriteDisplay& sprite, const CameraView& camera);
    // `sink` moves the drawing off the widget's rectangle (a held button and what sits on it).
    void DrawImage(const Image& image, float alpha, Vec2 sink = {});
    void DrawButton(const Button& button, float alpha, Vec2 sink = {});
    void DrawTextWidget(const engine::Text& text, float alpha, Vec2 sink = {});
    void DrawDropdownBox(const Dropdown& dropdown, float alpha);
    void DrawDropdownList(const Dropdown& dropdown, float alpha);
    // The picture's texture for drawing at width x height output pixels.
    PictureTexture TextureFor(const PictureRef& picture, int width, int height);
    // Copies a picture to an output rectangle, tinted.
    void CopyPicture(const PictureRef& picture, float x, float y, float width, float height, Color tint);
    // The command that copies a picture there; none when it would draw nothing.
    std::optional<Command> PictureCopy(const PictureRef& picture, float x, float y, float width, float height,
                                       Color tint) const;
    // Sets the tint and blending for one copy; false when there is nothing to draw.
    bool Prepare(const PictureTexture& texture, const Command& command);
    void Execute(const std::vector<Command>& list);
    enum class Change
    {
        // Drawn whole: the lists cannot be compared piece by piece.
        Whole,
        // Only the commands' output box differs.
        Box,
        // Differs, but nothing of it shows on the output.
        Unseen
    };
    // How the last list drawn and this one differ, and for Box the output boxes around it.
    Change Compare(std::vector<SDL_Rect>& boxes) const;
    // Adds a changed rectangle to the boxes, joining it with any box it lies near.
    static void AddToBoxes(SDL_Rect rect, std::vector<SDL_Rect>& boxes);
    // The frame drawn inside each changed box.
    void ExecuteInBoxes();
    // Into `covered`'s rectangle: the output around what one sorting order's sprites changed between
    // two frames; false when that is not known (then the frame is drawn whole).
    bool SpritesChanged(const Command& before, const Command& now, Command& covered) const;
    void Run(const Command& command);

    SDL_Renderer* renderer;
    TextureCache textures;
    FontLibrary fonts;
    TextCache texts;
    // Pictures are copied to whole output pixels at the size they were painted at (the software
    // renderer, which samples the nearest pixel when it scales).
    bool resizeFirst = false;
    Letterbox view{0, 0, Canvas::PORTRAIT};
    double now = 0;
    double lastEviction = 0;
    std::vector<Command> commands;
    // The sprites of one sorting order near the camera, kept to save an allocation a frame.
    std::vector<const SpriteDisplay*> nearSprites;
    // Every picture size the last whole frame copied exactly: a frame drawn in a box keeps them in
    // use, as what they show is still on screen.
    std::map<std::tuple<const Picture*, int, int>, PictureRef> heldTextures;
    std::vector<Command> drawn;
    bool drawOnlyChanges = false;
    bool dropUnusedPictures = false;
    bool drawnValid = false;
    // While drawing only a changed box: where drawing is kept.
    bool boxed = false;
    SDL_Rect box{0, 0, 0, 0};
    // The changed boxes of the frame being drawn; a few at most.
    static constexpr std::size_t MAX_BOXES = 4;
    std::vector<SDL_Rect> boxes;
    // The last picture resolved to a texture while drawing, as most neighbours share it.
    const Picture* lastPicture = nullptr;
    int lastWidth = 0, lastHeight = 0;
    PictureTexture lastTexture;
    Color barColor{0.05f, 0.055f, 0.07f, 1};
    Color canvasColor{0.16f, 0.18f, 0.22f, 1};
};

} // namespace engine
