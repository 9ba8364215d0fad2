#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Button;
}

// A look for locked level buttons: the lock picture on its object shows while `button` cannot be
// pressed and goes for good once the button has been unlocked (buttons are only ever unlocked).
class LockIcon : public engine::Cloneable<LockIcon>
{
public:
    LockIcon() = default;
    LockIcon(const LockIcon&) = default;

    // Set by the layout.
    engine::Ref<engine::Button> button;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Refresh();
};
