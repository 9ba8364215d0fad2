#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

// The game's texts in every language it ships, the language shown now, and the tokens: named
// values (a level number, a push count) that texts show where they say "{name}". Each language
// comes as one JSON table:
//     {"language": "English", "native": "English", "texts": {"level_title": "Level {level}", ...}}
// Lookup(key) gives the current language's text with its tokens filled in; a key that language
// lacks falls back to English, then to the key itself, and is logged once. Widgets showing
// localised texts compare Revision() with the one they last drew to know when to refresh.
class Localisation
{
public:
    // Texts shown when the current language lacks a key.
    static constexpr const char* FALLBACK_LANGUAGE = "English";

    // Adds a language, or adds to one already known (a text given again replaces the old one).
    // Throws JsonError naming the problem when the text is not such a table; nothing changes then.
    void AddTable(const std::string& jsonText);
    // Language names in the order their first tables were added.
    std::vector<std::string> Languages() const;
    // The language's name in itself ("Deutsch"); empty for an unknown language.
    std::string NativeName(const std::string& language) const;

    // The first language added until another is chosen; empty while there is none.
    const std::string& CurrentLanguage() const { return current; }
    // An unknown language is refused with an error line, and the current one stays.
    bool SetCurrentLanguage(const std::string& language);

    // Numbers are shown in decimal. A token keeps its value until set again, in every language.
    void SetToken(const std::string& name, int value);
    void SetToken(const std::string& name, const std::string& value);

    // The current language's text for the key, "{name}" replaced by each set token's value;
    // placeholders without a token are left as written, and token values are not searched again.
    std::string Lookup(const std::string& key) const;
    // Whether Lookup(key) finds a text in the current or the fallback language.
    bool HasText(const std::string& key) const;
    // Grows by one with every change of a table, the current language or a token's value.
    int Revision() const { return revision; }

private:
    struct Language
    {
        std::string name;
        std::string nativeName;
        std::unordered_map<std::string, std::string> texts;
    };

    const Language* Find(const std::string& language) const;
    const std::string* FindIn(const std::string& language, const std::string& key) const;
    void ReportMissing(const std::string& key, bool fellBack) const;
    std::string Fill(const std::string& text) const;

    std::vector<Language> languages;
    std::string current;
    std::map<std::string, std::string> tokens;
    int revision = 0;
    // Language and key pairs already logged as missing, so a text drawn every frame logs once.
    mutable std::set<std::pair<std::string, std::string>> reported;
};

} // namespace engine
