#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine
{

enum class TextAlign
{
    Left,
    Centre,
    Right
};

// A line or a few lines of text. With a localisation key set, it shows the current language's
// text for that key (with tokens filled in) and follows language and token changes by itself;
// otherwise it shows its plain text.
class Text : public Cloneable<Text, Widget>
{
public:
    Text() = default;
    explicit Text(std::string text) : text(std::move(text)) {}
    Text(const Text& other) = default;

    // Plain text; setting it clears a localisation key.
    void SetText(std::string value)
    {
        text = std::move(value);
        localisationKey.clear();
    }
    const std::string& PlainText() const { return text; }
    void SetLocalisationKey(std::string key) { localisationKey = std::move(key); }
    const std::string& LocalisationKey() const { return localisationKey; }
    // What the widget shows now.
    std::string Displayed() const;

    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { fontSize = value; }
    Color TextColor() const { return color; }
    void SetTextColor(Color value) { color = value; }
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value) { align = value; }
    bool Bold() const { return bold; }
    void SetBold(bool value) { bold = value; }

private:
    std::string text;
    std::string localisationKey;
    float fontSize = 48;
    Color color{0.15f, 0.15f, 0.2f, 1};
    TextAlign align = TextAlign::Centre;
    bool bold = false;
};

} // namespace engine
