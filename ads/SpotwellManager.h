#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Spotwell::Core
{

// The game's ad layer as the screens see it: one manager for the whole run, asked to display an
// advert of its default kind when the level screen's advert counter runs out. The call returns at
// once; an advert that is not ready is silently skipped. No ad network is part of this edition,
// so with no network component set the manager shows nothing.
class SpotwellManager : public engine::Cloneable<SpotwellManager>
{
public:
    SpotwellManager() = default;
    SpotwellManager(const SpotwellManager&) = default;

    static SpotwellManager* Instance() { return instance.Get(); }

    bool m_DontDestroyOnLoad = true;

    void Display();
    // How many adverts were asked for in this run (shown or not), for tests and the debug overlay.
    int DisplayRequests() const { return displayRequests; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static engine::Ref<SpotwellManager> instance;
    int displayRequests = 0;
};

} // namespace Spotwell::Core
