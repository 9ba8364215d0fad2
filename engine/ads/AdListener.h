#pragma once

#include <string>

namespace engine
{

// How a shown advert ended, as the ad service reports it.
enum class AdShowResult
{
    Failed = 0,
    Skipped = 1,
    Finished = 2
};

// Hears the ad service's news about every placement, on the main thread, from inside the frame
// loop. A listener that is a scene component stops hearing once its object has gone; any other
// listener must be removed before it goes.
class AdListener
{
public:
    virtual ~AdListener() = default;

    // The placement can be shown now.
    virtual void OnAdReady(const std::string& placementId) = 0;
    // Something went wrong; the message says what, in English, for the log.
    virtual void OnAdError(const std::string& message) = 0;
    // The placement's advert is on show.
    virtual void OnAdStart(const std::string& placementId) = 0;
    // The placement's advert has gone, or could not be shown at all.
    virtual void OnAdFinish(const std::string& placementId, AdShowResult result) = 0;
};

} // namespace engine
