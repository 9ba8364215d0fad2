/*
 * Counts opened levels down to the next advert; only Save writes the count, so it must follow
 * CountLevel.
 */
#include "game/AdvertCounter.h"

#include "engine/app/Runtime.h"
#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"

void AdvertCounter::Load(int levelsPerAdvert)
{
    left = engine::Runtime::Current().Store().GetInt(SettingsKeys::ADS_COUNT, levelsPerAdvert);
}

bool AdvertCounter::CountLevel(int levelsPerAdvert)
{
    // From 3, calls leave 2, 1, then 0, which is due.
    --left;
    if (left > 0)
        return false;
    left = levelsPerAdvert;
    return true;
}

void AdvertCounter::Save() const
{
    engine::Runtime::Current().Store().SetInt(SettingsKeys::ADS_COUNT, left);
}
