#include "engine/web/BrowserPlatform.h"

#include "engine/core/Log.h"

#include <emscripten.h>

namespace engine
{

void BrowserPlatform::OpenAddress(const std::string& address)
{
    Platform::OpenAddress(address);
    if (!IsOpenableAddress(address))
    {
        Log::Error("Refused to open \"" + address + "\": only http:// and https:// addresses are opened");
        return;
    }
    Log::Info("Opening " + address);
    // noopener: the opened page gets no handle back to the game's page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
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
