// How soon an effect is heard: from the moment the game asks for it to the first sample of it the
// output hands to the device, with a stand-in for the device's thread that pulls buffers of the
// output's size at the output's pace and mixes music and effects as the real callback does. What
// the sound server adds after that is the machine's own and not counted here.
#include "art/EffectComposer.h"
#include "art/MusicComposer.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/sdl/SdlAudio.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int FRAMES = engine::SdlAudio::BUFFER_FRAMES;
constexpr int RATE = engine::SdlAudio::SAMPLE_RATE;

// Pulls one buffer every FRAMES / RATE seconds; notes when a buffer first carries an effect.
class FakeDevice
{
public:
    FakeDevice()
    {
        thread = std::thread([this] { Run(); });
    }
    ~FakeDevice()
    {
        running = false;
        thread.join();
    }
    void Expect() { heard = false; }
    bool Heard() const { return heard; }
    Clock::time_point HeardAt() const { return heardAt; }

private:
    void Run()
    {
        Art::MusicComposer music(RATE);
        std::vector<float> buffer(FRAMES * 2);
        std::vector<float> dry(FRAMES * 2);
        const auto period = std::chrono::nanoseconds(1'000'000'000LL * FRAMES / RATE);
        auto next = Clock::now();
        while (running)
        {
            music.Render(buffer.data(), FRAMES);
            dry = buffer;
            engine::EffectPlayer::Instance().MixInto(buffer.data(), FRAMES);
            if (!heard && buffer != dry)
            {
                heardAt = Clock::now();
                heard = true;
            }
            next += period;
            std::this_thread::sleep_until(next);
        }
    }

    std::thread thread;
    std::atomic<bool> running{true};
    std::atomic<bool> heard{true};
    Clock::time_point heardAt;
};

void RequestToFirstSample(benchmark::State& state)
{
    engine::EffectPlayer& player = engine::EffectPlayer::Instance();
    const Art::EffectComposer composer(RATE);
    player.Register(Art::Effects::PUSH, composer.Compose(Art::Effects::PUSH));
    FakeDevice device;
    double worst = 0;
    for (auto _ : state)
    {
        // Requests fall anywhere within a buffer, as a player's moves do.
        std::this_thread::sleep_for(std::chrono::microseconds(700 + 1300 * (state.iterations() % 7)));
        player.StopAll();
        device.Expect();
        const auto asked = Clock::now();
        player.Play(Art::Effects::PUSH);
        while (!device.Heard())
            std::this_thread::yield();
        const double seconds = std::chrono::duration<double>(device.HeardAt() - asked).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    player.Take();
    state.counters["worst_ms"] = worst * 1000;
    state.counters["buffer_ms"] = 1000.0 * FRAMES / RATE;
}
BENCHMARK(RequestToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The audio callback's own work for one buffer: music plus four effects sounding.
void MixOneBuffer(benchmark::State& state)
{
    engine::EffectPlayer& player = engine::EffectPlayer::Instance();
    const Art::EffectComposer composer(RATE);
    for (const char* name : Art::Effects::ALL)
        player.Register(name, composer.Compose(name));
    Art::MusicComposer music(RATE);
    std::vector<float> buffer(FRAMES * 2);
    for (auto _ : state)
    {
        if (state.iterations() % 40 == 0)
            for (const char* name :
                 {Art::Effects::PUSH, Art::Effects::LOCK, Art::Effects::WON, Art::Effects::STAR})
                player.Play(name);
        music.Render(buffer.data(), FRAMES);
        player.MixInto(buffer.data(), FRAMES);
        benchmark::DoNotOptimize(buffer.data());
    }
    player.StopAll();
    player.Take();
}
BENCHMARK(MixOneBuffer)->Unit(benchmark::kMicrosecond);

// Composing every effect once, as the first screen does at start-up.
void ComposeAllEffects(benchmark::State& state)
{
    const Art::EffectComposer composer(RATE);
    for (auto _ : state)
        for (const char* name : Art::Effects::ALL)
            benchmark::DoNotOptimize(composer.Compose(name));
}
BENCHMARK(ComposeAllEffects)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
