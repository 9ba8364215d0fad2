/*
 * Keeps one shared provider behind a mutex; a caller's shared_ptr keeps the old one alive after
 * Install replaces it.
 */
#include "game/HintProvider.h"

#include <mutex>

namespace
{
std::mutex installedMutex;
std::shared_ptr<HintProvider> installed;
} // namespace

std::shared_ptr<HintProvider> HintProvider::Installed()
{
    std::lock_guard lock(installedMutex);
    return installed;
}

void HintProvider::Install(std::shared_ptr<HintProvider> provider)
{
    std::lock_guard lock(installedMutex);
    installed = std::move(provider);
}
