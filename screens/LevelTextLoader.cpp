#include "screens/LevelTextLoader.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

#include <cctype>

void LevelTextLoader::OnStart()
{
    levelText = Object().Get<engine::Text>();
    auto* text = levelText.Get();
    if (!text)
        return;
    // Screen names are plain ASCII, so a byte-wise upper case is the whole job.
    std::string title = engine::Runtime::Current().Scenes().CurrentName();
    for (char& c : title)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text->SetText(title);
}
