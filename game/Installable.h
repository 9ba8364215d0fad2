#pragma once

#include <memory>
#include <mutex>

// A service the game's core declares and the application fills in when it starts (the solver's
// hints, say): one of its kind at a time, or none, in which case the game offers nothing of it.
// `Service` derives from Installable<Service>. Safe to read from any thread.
template <typename Service> class Installable
{
public:
    // The service in use, or nothing.
    static std::shared_ptr<Service> Installed()
    {
        std::lock_guard lock(installedMutex);
        return installed;
    }
    static void Install(std::shared_ptr<Service> service)
    {
        std::lock_guard lock(installedMutex);
        installed = std::move(service);
    }

private:
    inline static std::mutex installedMutex;
    inline static std::shared_ptr<Service> installed;
};
