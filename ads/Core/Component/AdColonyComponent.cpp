/*
 * Passes Initialize and Destroy on to the formats of the served kinds and keeps no state, so
 * IsInitialized answers false even after Initialize.
 */
#include "ads/Core/Component/AdColonyComponent.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

void AdColonyComponent::Initialize(bool)
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Initialize({}, false); });
}

void AdColonyComponent::Destroy()
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Destroy(); });
}

bool AdColonyComponent::IsInitialized()
{
    return false;
}

} // namespace Spotwell::Core::Component
