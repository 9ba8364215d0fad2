/*
 * Forwards Initialize and Destroy to the served formats, handing on the caller's test mode with an
 * empty app id, and keeps no initialised flag.
 */
#include "ads/Core/Component/GoogleAdMob.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

void GoogleAdMob::Initialize(bool testMode)
{
    ForEachFormat(SERVED_KINDS, [&](Format::SpotwellFormat& format) { format.Initialize({}, testMode); });
}

void GoogleAdMob::Destroy()
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Destroy(); });
}

bool GoogleAdMob::IsInitialized()
{
    return false;
}

} // namespace Spotwell::Core::Component
