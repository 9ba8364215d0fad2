#pragma once

#include "ads/Core/Format/SpotwellFormat.h"
#include "engine/time/Routine.h"

#include <string>

namespace Spotwell::Core::Format
{

// A format of a network whose client library the game does not carry: it starts nothing, shows
// nothing and is never ready, as its ready flag starts false and is only ever cleared. The inert
// networks' formats derive from it and add only what their network does besides (an id to
// resolve, an event to raise, a request that tears the format down).
class InertFormat : public SpotwellFormat
{
public:
    // Seconds of game time between two readiness tests of the waiting routine.
    static constexpr float POLL_SECONDS = 0.5f;

    void Initialize(const std::string&, bool) override {}
    void Display() override {}
    void Hide() override {}
    void Destroy() override { m_IsReady = false; }
    bool IsReady() override { return m_IsReady; }

protected:
    // The network's waiting routine: tests readiness every POLL_SECONDS until the format is ready,
    // and shows nothing when it ends. As nothing sets the format ready, a started one polls for as
    // long as its object lives; only the formats that say so start it.
    engine::Routine WaitUntilReady();

    bool m_IsReady = false;
};

} // namespace Spotwell::Core::Format
