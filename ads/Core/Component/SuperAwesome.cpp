#include "ads/Core/Component/SuperAwesome.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

void SuperAwesome::Initialize(bool)
{
    // Its formats are initialised by nothing here.
}

void SuperAwesome::Destroy()
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Destroy(); });
    m_Initialized = false;
}

bool SuperAwesome::IsInitialized()
{
    return m_Initialized;
}

} // namespace Spotwell::Core::Component
