#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine
{

// A named value that localised texts show where they say {name}. Setting it with a number inserts
// the number's decimal text.
class LocalisationToken : public Cloneable<LocalisationToken>
{
public:
    LocalisationToken() = default;
    explicit LocalisationToken(std::string name) : name(std::move(name)) {}
    LocalisationToken(const LocalisationToken&) = default;

    const std::string& Name() const { return name; }
    void SetValue(int value);
    void SetValue(const std::string& value);
    const std::string& Value() const { return value; }

private:
    std::string name;
    std::string value;
};

} // namespace engine
