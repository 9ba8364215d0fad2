// The live proof while drawing: it waits for the pen to rest, proves on a worker, and an edit
// meanwhile stops the proof of the board that is gone. Game time is handed in, so no test waits on
// the clock; Finish waits on the worker's answer.
#include "level/draft/LiveProof.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using TileTool::Draft::LiveProof;
using State = LiveProof::State;

namespace
{

// Proves a text as its length in pushes; a text starting with "slow" runs until it is stopped.
class FakeProver : public ProofProvider
{
public:
    LevelProof Prove(const std::string& levelText, const std::atomic<bool>& stop) override
    {
        {
            std::lock_guard lock(mutex);
            asked.push_back(levelText);
        }
        LevelProof proof;
        if (levelText.starts_with("slow"))
        {
            while (!stop.load())
                std::this_thread::yield();
            stopped = true;
            return proof;
        }
        proof.solvable = true;
        proof.pushes = static_cast<int>(levelText.size());
        return proof;
    }

    std::vector<std::string> Asked()
    {
        std::lock_guard lock(mutex);
        return asked;
    }

    std::atomic<bool> stopped = false;

private:
    std::mutex mutex;
    std::vector<std::string> asked;
};

class LiveProofTest : public testing::Test
{
protected:
    // Steps game time by frames of 1/60 s until `seconds` have passed.
    void Rest(double seconds)
    {
        for (const double until = now + seconds; now < until; now += 1.0 / 60)
            live.Update(now);
    }

    std::shared_ptr<FakeProver> prover = std::make_shared<FakeProver>();
    LiveProof live{prover};
    double now = 0;
};

TEST_F(LiveProofTest, WaitsForThePenToRestThenProves)
{
    live.Edited("abc", now);
    Rest(LiveProof::QUIET_SECONDS / 2);
    live.Edited("abcd", now);
    Rest(LiveProof::QUIET_SECONDS / 2);
    EXPECT_EQ(live.GetState(), State::Waiting) << "the pen has not rested since the last edit";
    EXPECT_TRUE(prover->Asked().empty());
    Rest(LiveProof::QUIET_SECONDS);
    EXPECT_NE(live.GetState(), State::Waiting);
    EXPECT_TRUE(live.Finish());
    EXPECT_EQ(live.GetState(), State::Proven);
    ASSERT_TRUE(live.Proof());
    EXPECT_EQ(live.Proof()->pushes, 4);
    EXPECT_EQ(prover->Asked(), std::vector<std::string>{"abcd"}) << "only the board as it stands";
}

TEST_F(LiveProofTest, AnEditStopsTheProofOfTheBoardThatIsGone)
{
    live.Edited("slow board", now);
    Rest(LiveProof::QUIET_SECONDS * 2);
    ASSERT_EQ(live.GetState(), State::Proving);
    live.Edited("ab", now);
    EXPECT_EQ(live.GetState(), State::Waiting);
    EXPECT_TRUE(live.Finish());
    EXPECT_EQ(live.Proof()->pushes, 2);
    // The stopped worker ends by itself once it reads the flag.
    while (!prover->stopped.load())
        std::this_thread::yield();
}

TEST_F(LiveProofTest, AnEditUndoneToTheProvenBoardNeedsNoNewProof)
{
    live.Edited("abc", now);
    live.Finish();
    live.Edited("abcd", now);
    live.Edited("abc", now);
    EXPECT_EQ(live.GetState(), State::Proven);
    EXPECT_FALSE(live.Finish());
    EXPECT_EQ(prover->Asked().size(), 1u);
}

TEST(LiveProof, WithoutAProviderNothingIsProven)
{
    LiveProof live(nullptr);
    live.Edited("abc", 0);
    EXPECT_FALSE(live.Update(10));
    EXPECT_FALSE(live.Finish());
    EXPECT_EQ(live.GetState(), State::Unavailable);
    EXPECT_FALSE(live.Proof());
}

TEST(LiveProof, LeavingWhileAProofRunsStopsIt)
{
    auto prover = std::make_shared<FakeProver>();
    {
        LiveProof live(prover);
        live.Edited("slow", 0);
        live.Update(1);
        while (prover->Asked().empty())
            std::this_thread::yield();
    }
    while (!prover->stopped.load())
        std::this_thread::yield();
}

} // namespace
