#include "art/ArtPainter.h"
#include "art/MusicComposer.h"
#include "engine/render/PictureLibrary.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace
{

// Everything the game paints before its first frame; the budget is well under 50 ms.
void PaintAllPictures(benchmark::State& state)
{
    for (auto _ : state)
    {
        engine::PictureLibrary library;
        Art::ArtPainter::PaintAll(library);
        benchmark::DoNotOptimize(library.All().size());
    }
}
BENCHMARK(PaintAllPictures)->Unit(benchmark::kMillisecond);

// Creating the composer happens on the way to the first frame too.
void CreateComposer(benchmark::State& state)
{
    for (auto _ : state)
    {
        Art::MusicComposer composer(44100);
        benchmark::DoNotOptimize(composer.LengthSeconds());
    }
}
BENCHMARK(CreateComposer)->Unit(benchmark::kMicrosecond);

// One second of music in audio-callback-sized blocks. The counter "core" is the share of one core
// that playing in real time takes (1.0 = all of it); the budget is well under 0.05.
void RenderOneSecondOfMusic(benchmark::State& state)
{
    constexpr int RATE = 44100;
    constexpr int BLOCK = 512;
    Art::MusicComposer composer(RATE);
    std::vector<float> buffer(BLOCK * 2);
    for (auto _ : state)
    {
        for (int done = 0; done < RATE; done += BLOCK)
        {
            composer.Render(buffer.data(), BLOCK);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["core"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RenderOneSecondOfMusic)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
