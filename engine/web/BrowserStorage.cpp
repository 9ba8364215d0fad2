/*
 * Forwards mounting, write-back and the pending count to script functions with C linkage; the
 * ready callback is a plain function pointer and so cannot carry captured state.
 */
#include "engine/web/BrowserStorage.h"

// In BrowserLibrary.js.
extern "C"
{
    void crateswitch_storage_mount(const char* folder, void (*ready)());
    void crateswitch_storage_sync();
    int crateswitch_storage_pending();
}

namespace engine
{

void BrowserStorage::Mount(const std::string& folder, void (*ready)())
{
    crateswitch_storage_mount(folder.c_str(), ready);
}

void BrowserStorage::Sync()
{
    crateswitch_storage_sync();
}

int BrowserStorage::Pending()
{
    return crateswitch_storage_pending();
}

} // namespace engine
