#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

// A drop-down list: shows the selected option; a click opens the list of options below it (above
// it, or over it, where only that keeps it on the canvas), a click on an option selects it and
// closes the list. Changing the
// selection raises the handlers.
class Dropdown : public Cloneable<Dropdown, Widget>
{
public:
    Dropdown()
    {
        SetPointerTarget(true);
        SetFocusable(true);
    }
    Dropdown(const Dropdown& other) = default;

    void SetOptions(std::vector<std::string> values) { options = std::move(values); }
    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }
    // Selects an option; raises the change handlers when the selection changes.
    void SetValue(int index);
    // Selects without raising the handlers (a screen that shows the current state).
    void SetValueWithoutNotify(int index) { value = index; }
    void OnValueChanged(std::function<void()> handler) { handlers.push_back(std::move(handler)); }

    bool IsOpen() const { return open; }
    void SetOpen(bool value) { open = value; }
    // The canvas rectangle of option `index` while the list is open.
    Rect OptionRect(int index) const;
    // The option under a canvas point while open, or -1.
    int OptionAt(Vec2 point) const;

private:
    std::vector<std::string> options;
    int value = 0;
    bool open = false;
    std::vector<std::function<void()>> handlers;
};

} // namespace engine
