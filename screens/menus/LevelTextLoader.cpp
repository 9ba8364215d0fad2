#include "screens/menus/LevelTextLoader.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Text.h"

#include <cctype>

void LevelTextLoader::OnStart()
{
    levelText = Object().Get<engine::Text>();
    auto* text = levelText.Get();
    if (!text)
        return;
    std::string name = engine::Runtime::Current().Scenes().CurrentName();
    // "Level Select" is titled by "title_level_select", already in capitals in every language.
    std::string key = "title_";
    for (char c : name)
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const engine::Localisation& texts = engine::Runtime::Current().Texts();
    if (texts.HasText(key))
    {
        text->SetText(texts.Lookup(key));
        return;
    }
    // Screen names are plain ASCII, so a byte-wise upper case is the whole job.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text->SetText(name);
}
