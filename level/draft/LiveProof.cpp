/*
 * Proves the latest level text in the background once edits have paused. Edited stores the text
 * and its time, Update starts the search after the quiet period and collects the answer without
 * blocking, and Finish does both at once, waiting for the result.
 */
#include "level/draft/LiveProof.h"

#include <chrono>
#include <thread>

namespace TileTool::Draft
{

LiveProof::LiveProof(std::shared_ptr<ProofProvider> provider) : provider(std::move(provider)) {}

LiveProof::~LiveProof()
{
    Stop();
}

void LiveProof::Edited(const std::string& levelText, double now)
{
    if (!provider)
        return;
    // An edit taken back while its board is being proved lets that search go on.
    if (answer.valid() && levelText == proving)
    {
        waiting = false;
        return;
    }
    Stop();
    // The last finished proof outlives later edits, so returning to its board needs no new search.
    if (proof && levelText == proven)
    {
        waiting = false;
        return;
    }
    pending = levelText;
    editedAt = now;
    waiting = true;
}

bool LiveProof::Update(double now)
{
    if (waiting && now - editedAt >= QUIET_SECONDS)
        Start();
    if (answer.valid() && answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return TakeAnswer();
    return false;
}

bool LiveProof::Finish()
{
    if (waiting)
        Start();
    if (!answer.valid())
        return false;
    answer.wait();
    return TakeAnswer();
}

LiveProof::State LiveProof::GetState() const
{
    if (!provider)
        return State::Unavailable;
    if (waiting)
        return State::Waiting;
    if (answer.valid())
        return State::Proving;
    return proof ? State::Proven : State::Waiting;
}

void LiveProof::Start()
{
    waiting = false;
    proving = pending;
    // Each search gets its own flag and owns what it uses, since a stopped one may outlast this
    // object and must stay stopped when the next begins.
    stop = std::make_shared<std::atomic<bool>>(false);
    answer = std::async(std::launch::async, [provider = provider, text = proving, stop = stop]
                        { return provider->Prove(text, *stop); });
}

void LiveProof::Stop()
{
    if (!answer.valid())
        return;
    // A future from std::async blocks in its destructor until the task ends, hence the thread that
    // takes it over.
    stop->store(true);
    // The stopped search ends within a few milliseconds; its answer is no longer wanted, and the
    // pen should not wait for it.
    std::thread([stopped = std::move(answer)]() mutable { stopped.wait(); }).detach();
    answer = {};
}

bool LiveProof::TakeAnswer()
{
    proof = answer.get();
    proven = proving;
    ++taken;
    return true;
}

} // namespace TileTool::Draft
