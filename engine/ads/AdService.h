#pragma once

namespace engine
{

// The engine's ad service. No ad network is reachable from this edition, so it reports itself
// unsupported until a simulated service is put in its place.
class AdService
{
public:
    virtual ~AdService() = default;
    virtual bool IsSupported() const { return false; }
};

} // namespace engine
