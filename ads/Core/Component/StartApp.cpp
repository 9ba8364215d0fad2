/*
 * Drives the served formats and tracks them in one flag, raised after they are all initialised and
 * lowered before the first is destroyed.
 */
#include "ads/Core/Component/StartApp.h"

#include "ads/Core/Format/SpotwellFormat.h"

namespace Spotwell::Core::Component
{

void StartApp::Initialize(bool)
{
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Initialize({}, false); });
    m_Initialized = true;
}

void StartApp::Destroy()
{
    m_Initialized = false;
    ForEachFormat(SERVED_KINDS, [](Format::SpotwellFormat& format) { format.Destroy(); });
}

bool StartApp::IsInitialized()
{
    return m_Initialized;
}

} // namespace Spotwell::Core::Component
