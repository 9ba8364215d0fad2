#include "game/SolutionProvider.h"

namespace
{
// Installed at start-up before any screen, read on the main thread only.
std::shared_ptr<SolutionProvider> installed;
} // namespace

std::shared_ptr<SolutionProvider> SolutionProvider::Installed()
{
    return installed;
}

void SolutionProvider::Install(std::shared_ptr<SolutionProvider> provider)
{
    installed = std::move(provider);
}
