// Line casts must cost the same on a small and a huge board, with few or many colliders.
#include "engine/app/Runtime.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GridCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tiles/TileLayer.h"

#include <benchmark/benchmark.h>
#include <random>

namespace
{

void LineCast(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene& world = runtime.World();
    engine::GameObject& walls = world.Create("Walls");
    auto& grid = walls.Add<engine::TileLayer>();
    walls.Add<engine::GridCollider>();
    auto wall = std::make_shared<engine::Tile>("wall");
    for (int i = 0; i < side; ++i)
    {
        grid.SetTile({i, 0}, wall);
        grid.SetTile({i, side - 1}, wall);
        grid.SetTile({0, i}, wall);
        grid.SetTile({side - 1, i}, wall);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(1, side - 2);
    for (int i = 0; i < colliders; ++i)
    {
        engine::GameObject& crate = world.Create("crate");
        crate.SetPosition({cell(random) + 0.5f, cell(random) + 0.5f, 0});
        crate.Add<engine::BoxCollider>();
    }
    const engine::LayerMask mask = engine::Layers::Mask({"Default"});
    std::vector<engine::Vec2> starts;
    for (int i = 0; i < 1024; ++i)
        starts.push_back({cell(random) + 0.5f, cell(random) + 0.5f});
    std::size_t next = 0;
    for (auto _ : state)
    {
        engine::Vec2 a = starts[next++ & 1023];
        benchmark::DoNotOptimize(runtime.Physics().LineCast(a, a + engine::Vec2{1, 0}, mask));
    }
}

BENCHMARK(LineCast)->Args({10, 10})->Args({10, 100000})->Args({1000, 10})->Args({1000, 100000});

} // namespace

BENCHMARK_MAIN();
