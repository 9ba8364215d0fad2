#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Dropdown;
}

// The options' language list, on the drop-down list of its own object (whose entries follow the
// game manager's language order). When its screen starts the list shows the language now in use;
// choosing an entry makes that language current, which refreshes every localised text, and
// remembers the choice in the settings store for the next run.
class LanguageChooser : public engine::Cloneable<LanguageChooser>
{
public:
    LanguageChooser() = default;
    LanguageChooser(const LanguageChooser&) = default;

    // Bound to the list's change of selection.
    void ChangeLanguage();

protected:
    void OnStart() override;

private:
    engine::Dropdown* List() const;
};
