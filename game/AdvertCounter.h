#pragma once

// Counts the levels opened from the menus towards the next full-screen advert. The count left is
// kept in the settings store ("AdsCount"), so quitting the game does not reset it.
class AdvertCounter
{
public:
    // Reads the count left; `levelsPerAdvert` when nothing is stored.
    void Load(int levelsPerAdvert);
    // One level opened. True when an advert is due: the count then starts again at
    // `levelsPerAdvert`. Nothing is stored until Save.
    bool CountLevel(int levelsPerAdvert);
    void Save() const;

    int Left() const { return left; }

private:
    int left = 0;
};
