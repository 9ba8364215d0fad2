#pragma once

#include "engine/core/Component.h"

// Marks a screen element meant for iOS only: when its screen starts it destroys its own object
// with all its children, so on this edition such elements are gone before the first frame.
class IOSHandler : public engine::Cloneable<IOSHandler>
{
public:
    IOSHandler() = default;
    IOSHandler(const IOSHandler&) = default;

protected:
    void OnStart() override;
};
