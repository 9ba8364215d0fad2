#pragma once

#include <string>

// A setting read from the settings store into a field when the game starts. A missing key takes
// the default, which is stored at once; a value of another kind than the setting's (a hand-edited
// or damaged file) is logged, and the default takes its place in the field and the store.
class StoredSetting
{
public:
    static void LoadInt(const std::string& key, int& value, int defaultValue);
    // Yes/no settings are the texts "True" and "False", read back in any letter case.
    static void LoadBool(const std::string& key, bool& value, bool defaultValue);
};
