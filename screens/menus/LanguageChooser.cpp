#include "screens/menus/LanguageChooser.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/Localisation.h"
#include "engine/ui/Dropdown.h"
#include "game/GameManager.h"
#include "game/SettingsKeys.h"

engine::Dropdown* LanguageChooser::List() const
{
    return Object().Get<engine::Dropdown>();
}

void LanguageChooser::OnStart()
{
    engine::Dropdown* list = List();
    GameManager* manager = GameManager::Instance();
    if (!list || !manager)
        return;
    const std::string& current = engine::Runtime::Current().Texts().CurrentLanguage();
    // Showing the state must not choose it again.
    list->SetValueWithoutNotify(manager->GetLanguageIndex(current));
}

void LanguageChooser::ChangeLanguage()
{
    engine::Dropdown* list = List();
    GameManager* manager = GameManager::Instance();
    if (!list || !manager)
        return;
    // An entry without a language passes an empty name, which the localisation refuses with an
    // error line, keeping the language in use.
    const std::string name = manager->GetLanguageName(list->Value()).value_or("");
    if (engine::Runtime::Current().Texts().SetCurrentLanguage(name))
        engine::Runtime::Current().Store().SetString(SettingsKeys::LANGUAGE, name);
}
