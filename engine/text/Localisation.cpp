/*
 * Keeps one entry per language in the order of arrival and answers lookups from the current one,
 * then from English, filling in tokens on each call. Because filling happens at lookup, a changed
 * token needs no stored text rewritten, only a higher revision. Tables are checked whole before
 * they are merged, and the lookups change nothing but the record of keys already logged.
 */
#include "engine/text/Localisation.h"

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"

#include <algorithm>

namespace engine
{

namespace
{

// Refusing an empty name matters beyond this table: an empty `current` means that no language has
// been added yet.
std::string RequiredName(const nlohmann::json& table)
{
    const auto name = table.find("language");
    if (name == table.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        throw JsonError("localisation table: \"language\" must be a non-empty text");
    return name->get<std::string>();
}

// A table without "native" gets its plain name here. AddTable must therefore ask the table itself
// whether a native name was really given.
std::string NativeNameOf(const nlohmann::json& table, const std::string& language)
{
    const auto native = table.find("native");
    if (native == table.end())
        return language;
    if (!native->is_string())
        throw JsonError("localisation table " + language + ": \"native\" must be a text");
    return native->get<std::string>();
}

// One entry that is not a string refuses the whole table, and the error names its key.
std::unordered_map<std::string, std::string> TextsOf(const nlohmann::json& table, const std::string& language)
{
    const auto list = table.find("texts");
    if (list == table.end() || !list->is_object())
        throw JsonError("localisation table " + language + ": \"texts\" must be an object of texts");
    std::unordered_map<std::string, std::string> texts;
    for (const auto& [key, text] : list->items())
    {
        if (!text.is_string())
            throw JsonError("localisation table " + language + ": text \"" + key + "\" is not a string");
        texts.emplace(key, text.get<std::string>());
    }
    return texts;
}

} // namespace

void Localisation::AddTable(const std::string& jsonText)
{
    nlohmann::json table;
    try
    {
        table = JsonReader::ParseObject(jsonText);
    }
    catch (const JsonError& error)
    {
        throw JsonError(std::string("localisation table: ") + error.what());
    }
    // Everything is read before anything changes, so a bad table leaves no half of itself behind.
    const std::string name = RequiredName(table);
    std::string nativeName = NativeNameOf(table, name);
    auto texts = TextsOf(table, name);

    const auto known = std::find_if(languages.begin(), languages.end(),
                                    [&name](const Language& language) { return language.name == name; });
    if (known == languages.end())
        languages.push_back({name, std::move(nativeName), std::move(texts)});
    else
    {
        // A later table for "Deutsch" that only adds texts must not overwrite the native name with
        // the default from NativeNameOf.
        if (table.contains("native"))
            known->nativeName = std::move(nativeName);
        for (auto& [key, text] : texts)
            known->texts.insert_or_assign(key, std::move(text));
    }
    if (current.empty())
        current = name;
    ++revision;
}

std::vector<std::string> Localisation::Languages() const
{
    std::vector<std::string> names;
    for (const Language& language : languages)
        names.push_back(language.name);
    return names;
}

std::string Localisation::NativeName(const std::string& language) const
{
    const Language* found = Find(language);
    return found ? found->nativeName : std::string();
}

// Choosing the language already shown succeeds without raising the revision, so widgets do not
// refresh for nothing.
bool Localisation::SetCurrentLanguage(const std::string& language)
{
    if (!Find(language))
    {
        Log::Error("unknown language \"" + language + "\"; keeping " +
                   (current.empty() ? std::string("no language") : "\"" + current + "\""));
        return false;
    }
    if (language != current)
    {
        current = language;
        ++revision;
    }
    return true;
}

void Localisation::SetToken(const std::string& name, int value)
{
    SetToken(name, std::to_string(value));
}

void Localisation::SetToken(const std::string& name, const std::string& value)
{
    // try_emplace leaves an existing value alone, which allows the comparison below. A new token
    // raises the revision even when its value is empty, since its placeholder now vanishes from
    // texts.
    const auto [it, added] = tokens.try_emplace(name, value);
    if (!added && it->second == value)
        return;
    it->second = value;
    ++revision;
}

// The key itself is returned unfilled when no language has it, so braces in a key stay as they
// are.
std::string Localisation::Lookup(const std::string& key) const
{
    if (const std::string* text = FindIn(current, key))
        return Fill(*text);
    // When English is already the current language it has just been searched, so a second search
    // is skipped.
    const std::string* fallback = current == FALLBACK_LANGUAGE ? nullptr : FindIn(FALLBACK_LANGUAGE, key);
    ReportMissing(key, fallback != nullptr);
    return fallback ? Fill(*fallback) : key;
}

// Unlike Lookup, this logs nothing, so callers may probe for optional texts.
bool Localisation::HasText(const std::string& key) const
{
    return FindIn(current, key) || FindIn(FALLBACK_LANGUAGE, key);
}

// The pointer leads into the vector and is good only until AddTable adds another language.
const Localisation::Language* Localisation::Find(const std::string& language) const
{
    for (const Language& candidate : languages)
        if (candidate.name == language)
            return &candidate;
    return nullptr;
}

// Null means either an unknown language or a missing key; an empty text is found and gives a valid
// pointer.
const std::string* Localisation::FindIn(const std::string& language, const std::string& key) const
{
    const Language* found = Find(language);
    if (!found)
        return nullptr;
    const auto it = found->texts.find(key);
    return it == found->texts.end() ? nullptr : &it->second;
}

void Localisation::ReportMissing(const std::string& key, bool fellBack) const
{
    // The pair is recorded under the current language, so the same key is logged again after a
    // switch to another language that lacks it.
    if (!reported.emplace(current, key).second)
        return;
    const std::string where = current.empty() ? std::string("any language") : current;
    Log::Error("no text \"" + key + "\" in " + where +
               (fellBack ? std::string("; showing the English text") : std::string("; showing the key")));
}

// Copies the text piece by piece: what stands before a placeholder, then the token's value or the
// untouched placeholder. With level set to 3, "{{level}" has its closing brace at 7 and its
// nearest opening one at 1, so the result is "{3".
std::string Localisation::Fill(const std::string& text) const
{
    std::string result;
    std::size_t from = 0;
    while (from < text.size())
    {
        // The search starts at an opening brace, so a stray "}" before it is kept as plain text.
        // With no "{" left, the inner npos makes the outer search fail too, which ends the loop.
        const std::size_t close = text.find('}', text.find('{', from));
        if (close == std::string::npos)
            break;
        // The brace nearest the closing one opens the placeholder: "{{level}" keeps its first "{".
        const std::size_t open = text.rfind('{', close);
        result.append(text, from, open - from);
        const auto token = tokens.find(text.substr(open + 1, close - open - 1));
        if (token != tokens.end())
            result += token->second;
        else
            result.append(text, open, close - open + 1);
        from = close + 1;
    }
    if (from < text.size())
        result.append(text, from);
    return result;
}

} // namespace engine
