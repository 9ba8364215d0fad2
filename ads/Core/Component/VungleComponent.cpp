#include "ads/Core/Component/VungleComponent.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

void VungleComponent::Initialize(bool)
{
    // Its formats are initialised by nothing here.
}

void VungleComponent::Destroy()
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Destroy(); });
    m_Initialized = false;
}

bool VungleComponent::IsInitialized()
{
    return m_Initialized;
}

} // namespace Spotwell::Core::Component
