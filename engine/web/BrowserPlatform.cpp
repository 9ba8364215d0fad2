#include "engine/web/BrowserPlatform.h"

#include "engine/core/Log.h"

#include <emscripten.h>

namespace engine
{

bool BrowserPlatform::OpenAddress(const std::string& address)
{
    Platform::OpenAddress(address);
    if (!IsOpenableAddress(address))
    {
        Log::Error("Refused to open \"" + address + "\": only http:// and https:// addresses are opened");
        return false;
    }
    Log::Info("Opening " + address);
    // noopener: the opened page gets no handle back to the game's page, so window.open answers
    // null even when the tab opened; only a throw (a blocked pop-up in some browsers) says no.
    const int opened = EM_ASM_INT(
        {
            try
            {
                window.open(UTF8ToString($0), "_blank", "noopener");
                return 1;
            }
            catch (e)
            {
                return 0;
            }
        },
        address.c_str());
    if (!opened)
        Log::Error("Cannot open " + address + ": the browser refused a new tab");
    return opened != 0;
}

void BrowserPlatform::SetKeepScreenAwake(bool awake)
{
    Platform::SetKeepScreenAwake(awake);
    // The page keeps the wish and takes the lock again whenever it becomes visible, as browsers
    // drop it when the page is hidden.
    EM_ASM(
        {
            if (Module.keepScreenAwake)
                Module.keepScreenAwake(!!$0);
        },
        awake ? 1 : 0);
}

} // namespace engine
