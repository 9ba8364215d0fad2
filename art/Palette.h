#pragma once

#include "engine/render/Picture.h"

#include <array>
#include <cstdint>

namespace Art
{

// A colour from 0xRRGGBB and an opacity from 0 to 1.
constexpr engine::Color Rgb(std::uint32_t hex, float alpha = 1)
{
    return {static_cast<float>(hex >> 16 & 0xFF) / 255.0f, static_cast<float>(hex >> 8 & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, alpha};
}

// The one palette every picture of the game is painted from: a warm light floor, slate walls,
// five saturated crate colours with a darker and a lighter shade each, a violet player and a
// sky-blue menu backdrop. Colours are given as 0xRRGGBB.
struct Palette
{
    static constexpr engine::Color WithAlpha(engine::Color color, float alpha)
    {
        return {color.r, color.g, color.b, alpha};
    }
    // Mixes b into a by t (0 gives a, 1 gives b), alpha included.
    static constexpr engine::Color Mix(engine::Color a, engine::Color b, float t)
    {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // One crate colour in three shades.
    struct Shades
    {
        engine::Color base;
        engine::Color dark;
        engine::Color light;
    };

    static constexpr engine::Color INK = Rgb(0x2E3A4B);
    static constexpr engine::Color WHITE = Rgb(0xFFFFFF);
    static constexpr engine::Color SHADOW = Rgb(0x14202E, 0.3f);
    // Text that warns: a star about to be lost.
    static constexpr engine::Color WARNING = Rgb(0xD6452F);
    // Marks laid over the board by the player aids (a hint's crate and way).
    static constexpr engine::Color HINT = Rgb(0x2FB36B);

    static constexpr engine::Color FLOOR = Rgb(0xE6DECB);
    static constexpr engine::Color FLOOR_TILE = Rgb(0xF0EADC);
    static constexpr engine::Color FLOOR_TILE_LOW = Rgb(0xEBE4D3);

    static constexpr engine::Color WALL = Rgb(0x4A5468);
    static constexpr engine::Color WALL_LIGHT = Rgb(0x6A7690);
    static constexpr engine::Color WALL_DARK = Rgb(0x353D4D);
    static constexpr engine::Color WALL_FACE_TOP = Rgb(0x5E6A82);
    static constexpr engine::Color WALL_FACE_BOTTOM = Rgb(0x536076);

    // Ice is a clearly deeper blue than the pale floor, so it reads apart in grey and in every
    // colour vision; its white streaks give it a pattern of its own as well.
    static constexpr engine::Color ICE_TOP = Rgb(0x5EA6D6);
    static constexpr engine::Color ICE_BOTTOM = Rgb(0x3680BA);
    static constexpr engine::Color ICE_EDGE = Rgb(0x25628F);

    // An arrow floor is a flat pale amber plate (no rim, no lip: nothing like a crate) with a dark
    // ink arrow on it.
    static constexpr engine::Color ARROW_PLATE = Rgb(0xF7D98F);
    static constexpr engine::Color ARROW_PLATE_EDGE = Rgb(0xE2B65A);
    static constexpr engine::Color ARROW_INK = Rgb(0x2E3A4B);

    static constexpr engine::Color PIT_TOP = Rgb(0x161A24);
    static constexpr engine::Color PIT_BOTTOM = Rgb(0x343B4E);
    static constexpr engine::Color PIT_RIM = Rgb(0xC8BDA5);

    static constexpr std::array<Shades, 5> CRATE = {{
        {Rgb(0x3F8FE0), Rgb(0x2867AE), Rgb(0x74B2F2)}, // blue
        {Rgb(0x8A5530), Rgb(0x623C1E), Rgb(0xAE7A48)}, // brown
        {Rgb(0x52C463), Rgb(0x37914A), Rgb(0x84DE93)}, // green
        {Rgb(0x8E9AA8), Rgb(0x626D7B), Rgb(0xB6C0CB)}, // grey
        {Rgb(0xE2504D), Rgb(0xA93533), Rgb(0xF3837F)}, // red
    }};
    static constexpr engine::Color LOCK_GLOW = Rgb(0xFFF1A0);
    static constexpr engine::Color CHECK = Rgb(0x2FA84F);

    static constexpr engine::Color PLAYER = Rgb(0x7C5CD6);
    static constexpr engine::Color PLAYER_LIGHT = Rgb(0xA68DF2);
    static constexpr engine::Color PLAYER_DARK = Rgb(0x5638A8);
    static constexpr engine::Color CHEEK = Rgb(0xFF8FA8, 0.55f);
    static constexpr engine::Color ANTENNA = Rgb(0xFFC94A);

    static constexpr engine::Color BUTTON_FACE_TOP = Rgb(0xFFD766);
    static constexpr engine::Color BUTTON_FACE_BOTTOM = Rgb(0xFFC23D);
    static constexpr engine::Color BUTTON_LIP = Rgb(0xDE9B22);
    static constexpr engine::Color BUTTON_PRESSED_TOP = Rgb(0xF7C445);
    static constexpr engine::Color BUTTON_PRESSED_BOTTOM = Rgb(0xF0B22E);
    static constexpr engine::Color DISABLED_FACE = Rgb(0xD5DAE1);
    static constexpr engine::Color DISABLED_LIP = Rgb(0xAFB7C2);

    static constexpr engine::Color STAR = Rgb(0xFFCB3D);
    static constexpr engine::Color STAR_LIGHT = Rgb(0xFFE58A);
    static constexpr engine::Color STAR_RIM = Rgb(0xE39A16);
    static constexpr engine::Color STAR_EMPTY = Rgb(0xDCE2EA);
    static constexpr engine::Color STAR_EMPTY_RIM = Rgb(0xA7B1BF);
    // Behind a finished level's stars on its gold button: dark enough that gold stands out on it.
    static constexpr engine::Color STAR_WELL = Rgb(0x4A3410);
    static constexpr engine::Color STAR_OUTLINE = Rgb(0xF3E3BE);
    static constexpr engine::Color NEXT_RING = Rgb(0xFFFFFF);

    // Restart: a coral face, apart from the gold of undo and the other buttons.
    static constexpr engine::Color RESTART_FACE_TOP = Rgb(0xF27A62);
    static constexpr engine::Color RESTART_FACE_BOTTOM = Rgb(0xE0604A);
    static constexpr engine::Color RESTART_LIP = Rgb(0xB0432F);

    static constexpr engine::Color PANEL = Rgb(0xFFFCF5);
    static constexpr engine::Color PANEL_EDGE = Rgb(0xEDE5D4);

    static constexpr engine::Color SKY_TOP = Rgb(0x8FD3EA);
    static constexpr engine::Color SKY_BOTTOM = Rgb(0x5A8EDB);
};

} // namespace Art
