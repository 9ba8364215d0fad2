#include "game/DeadlockProvider.h"

namespace
{
// Installed at start-up before any screen, read on the main thread only.
std::shared_ptr<DeadlockProvider> installed;
} // namespace

std::shared_ptr<DeadlockProvider> DeadlockProvider::Installed()
{
    return installed;
}

void DeadlockProvider::Install(std::shared_ptr<DeadlockProvider> provider)
{
    installed = std::move(provider);
}
