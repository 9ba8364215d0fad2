#include "screens/panels/DefaultButton.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetGroup.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<engine::Ref<DefaultButton>>& Registered()
{
    static std::vector<engine::Ref<DefaultButton>> all;
    return all;
}
long nextOrder = 0;
} // namespace

void DefaultButton::OnCreate()
{
    order = nextOrder++;
    auto& all = Registered();
    std::erase_if(all, [](const engine::Ref<DefaultButton>& ref) { return !ref; });
    all.emplace_back(this);
}

bool DefaultButton::IsShown() const
{
    // Whatever shows the dialog (a WindowHandler, the tutorial's windows) does it through the
    // dialog's widget group: shown is taking the pointer and input.
    const engine::WidgetGroup* group = Object().Get<engine::WidgetGroup>();
    return group && group->Interactable() && group->BlocksPointer() && Object().ActiveInHierarchy();
}

bool DefaultButton::PressTopmost()
{
    DefaultButton* top = nullptr;
    for (const auto& ref : Registered())
        if (DefaultButton* candidate = ref.Get(); candidate && candidate->IsShown())
            if (!top || candidate->order > top->order)
                top = candidate;
    engine::Button* button = top ? top->button.Get() : nullptr;
    if (!button)
        return false;
    button->Click();
    return true;
}

bool DefaultButton::AnswerKeys(const engine::Input& input)
{
    if (!input.KeyPressed(engine::Key::Enter) && !input.KeyPressed(engine::Key::Space))
        return false;
    return PressTopmost();
}
