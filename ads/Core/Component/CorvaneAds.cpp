#include "ads/Core/Component/CorvaneAds.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

bool CorvaneAds::Prepare()
{
    Util::PlatformIdDictionary::ResolveCurrent(m_GameIds);
    return true;
}

void CorvaneAds::Initialize(bool testMode)
{
    // Prepare completed the map; a component initialised without it still has an id to hand on.
    const std::string gameId = Util::PlatformIdDictionary::ResolveCurrent(m_GameIds);
    ForEachFormat(SERVED_KINDS, [&](Format::SpotwellFormat& format) { format.Initialize(gameId, testMode); });
    m_Initialized = true;
}

void CorvaneAds::Destroy()
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Destroy(); });
    m_Initialized = false;
}

bool CorvaneAds::IsInitialized()
{
    return m_Initialized;
}

} // namespace Spotwell::Core::Component
