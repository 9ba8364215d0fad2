/*
 * Both loaders take the same path: look for the key in the current runtime's store, check that its
 * value fits, then fill the caller's field. Every path assigns the field, and the fallback paths
 * also write the default to the store.
 */
#include "game/StoredSetting.h"

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/SettingsKeys.h"

void StoredSetting::LoadInt(const std::string& key, int& value, int defaultValue)
{
    engine::SettingsStore& store = engine::Runtime::Current().Store();
    if (!store.HasKey(key))
    {
        value = defaultValue;
        store.SetInt(key, defaultValue);
        return;
    }
    // Kept apart from the missing key so that a first run logs nothing.
    if (!store.HasInt(key))
    {
        engine::Log::Error("Setting \"" + key + "\" is not a whole number; using " +
                           std::to_string(defaultValue));
        value = defaultValue;
        store.SetInt(key, defaultValue);
        return;
    }
    value = store.GetInt(key, defaultValue);
}

void StoredSetting::LoadBool(const std::string& key, bool& value, bool defaultValue)
{
    engine::SettingsStore& store = engine::Runtime::Current().Store();
    if (!store.HasKey(key))
    {
        value = defaultValue;
        store.SetString(key, SettingsKeys::BoolText(defaultValue));
        return;
    }
    std::string stored = store.GetString(key);
    // This tests the optional, not the bool inside it, so a stored "False" counts as a good value.
    if (auto parsed = SettingsKeys::ParseBool(stored))
    {
        value = *parsed;
        return;
    }
    // The game never writes such a text; take the default and mend the store.
    engine::Log::Error("Setting \"" + key + "\" holds \"" + stored + "\", not True or False; using " +
                       SettingsKeys::BoolText(defaultValue));
    value = defaultValue;
    store.SetString(key, SettingsKeys::BoolText(defaultValue));
}
