/*
 * Initialises the interstitial and rewarded formats with an empty app id; the initialised flag
 * moves separately, through Initialized and Destroy.
 */
#include "ads/Core/Component/Chartboost.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

void Chartboost::Initialize(bool)
{
    ForEachFormat({Util::AdType::INTERSTITIAL, Util::AdType::REWARDED_VIDEO},
                  [](Format::SpotwellFormat& format) { format.Initialize({}, false); });
}

void Chartboost::Destroy()
{
    // The formats are left as they are.
    m_Initialized = false;
}

bool Chartboost::IsInitialized()
{
    return m_Initialized;
}

void Chartboost::Initialized(bool status)
{
    // Stored before the event goes out, so a listener asking IsInitialized gets the new status.
    m_Initialized = status;
    m_OnInitialized.Invoke(status);
}

} // namespace Spotwell::Core::Component
