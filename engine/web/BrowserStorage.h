#pragma once

#include <string>

namespace engine
{

// The browser's persistent storage under a folder of the in-memory file system: the folder is an
// IndexedDB file system, loaded from the browser's database before the game reads a file there,
// and written back after every save. Saves that come while a write-back is under way are folded
// into one more write-back when it ends, so the database always ends with the latest files.
class BrowserStorage
{
public:
    // Mounts `folder` and loads it from the database; `ready` runs once that is done (loaded, or
    // failed with an error line, in which case the game starts on an empty folder).
    static void Mount(const std::string& folder, void (*ready)());
    // Writes the folder back to the database (at once, or as soon as the running write-back ends).
    static void Sync();
    // Write-backs asked for and not yet finished (0 once the database holds every save).
    static int Pending();
};

} // namespace engine
