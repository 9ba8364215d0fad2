#pragma once

#include "art/Palette.h"
#include "engine/render/Picture.h"

// The look shared by every screen layout, in design units of the portrait 1080 x 1920 design and
// of the landscape 1920 x 1080 one: one margin, one set of text sizes, the colours of the art's
// palette, and the size of dialog cards.
namespace ScreenStyle
{

inline constexpr float MARGIN = 48;

inline constexpr float TITLE_SIZE = 90;
inline constexpr float HEADING_SIZE = 72;
inline constexpr float LABEL_SIZE = 56;
inline constexpr float BODY_SIZE = 50;
inline constexpr float CAPTION_SIZE = 44;

// Text on the sky-blue menu backdrop (a deep navy: white on its light blue read at 2:1 at best), on
// the level screen's dark backdrop, and on light cards and buttons; each at least 4.5:1 against
// what is behind it.
inline constexpr engine::Color ON_SKY = Art::Rgb(0x0F1724);
inline constexpr engine::Color ON_DARK = Art::Palette::WHITE;
inline constexpr engine::Color ON_CARD = Art::Palette::INK;
// A warning said on a light card, darker than the warning red of the pictures so it reads as text.
inline constexpr engine::Color WARNING_ON_CARD = Art::Rgb(0xB02E1A);
// Icons are white pictures; this gives them the ink of the text.
inline constexpr engine::Color ICON = Art::Palette::INK;
// Laid over the screen behind an open dialog.
inline constexpr engine::Color DIM{0.05f, 0.08f, 0.12f, 0.6f};

// Dialog cards are centred across the portrait design and as wide as the panel picture; what lies
// on them is placed in the card's own coordinates.
inline constexpr float CARD_WIDTH = 920;
inline constexpr float CARD_X = (1080 - CARD_WIDTH) / 2;
// A card's text, inside its rim.
inline constexpr float CARD_TEXT_X = 70;
inline constexpr float CARD_TEXT_WIDTH = CARD_WIDTH - 2 * CARD_TEXT_X;
// Wide buttons centred on the portrait design, and on a card.
inline constexpr float WIDE_BUTTON_WIDTH = 560;
inline constexpr float WIDE_BUTTON_X = (1080 - WIDE_BUTTON_WIDTH) / 2;
inline constexpr float CARD_BUTTON_X = (CARD_WIDTH - WIDE_BUTTON_WIDTH) / 2;
inline constexpr float BUTTON_HEIGHT = 176;
inline constexpr float ROUND_SIZE = 176;

} // namespace ScreenStyle
