#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>

namespace engine
{

// Animation flags: bool parameters by name. What they show is up to the drawing code that reads
// them (for example a walking figure that picks its frames from the flag that is on).
class Animator : public Cloneable<Animator>
{
public:
    Animator() = default;
    Animator(const Animator& other) = default;

    void SetBool(const std::string& name, bool value) { flags[name] = value; }
    bool GetBool(const std::string& name) const
    {
        auto it = flags.find(name);
        return it != flags.end() && it->second;
    }
    const std::map<std::string, bool>& Flags() const { return flags; }

private:
    std::map<std::string, bool> flags;
};

} // namespace engine
