// Line casts must cost the same on a small and a huge board, with few or many colliders.
#include "engine/app/HeadlessRunner.h"
#include "engine/app/Runtime.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderCells.h"
#include "engine/physics/GridCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tiles/TileLayer.h"
#include "rules/MovingObject.h"

#include <benchmark/benchmark.h>
#include <random>

namespace
{

// A walled board of `side` x `side` cells.
engine::TileGrid& Walls(engine::Scene& world, int side)
{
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
    return grid.Grid();
}

// Fills `starts` up to 1024 by repeating it and shuffles it, so that a loop picks the next one
// with a mask rather than a division, which would cost as much as a short cast.
template <class T> void RepeatTo1024(std::vector<T>& starts)
{
    const std::size_t given = starts.size();
    while (starts.size() < 1024)
        starts.push_back(starts[starts.size() % given]);
    std::mt19937 random(7);
    std::shuffle(starts.begin(), starts.end(), random);
}

// Crates in a checkerboard's odd columns, as many as asked, each with a piece in the cell before it;
// `eachPiece` gets the piece's object (with no box yet), its cell's centre and the crate's box.
template <class EachPiece>
void CratesBesidePieces(engine::Scene& world, int side, int colliders, EachPiece eachPiece)
{
    const int perRow = (side - 2) / 2;
    for (int i = 0; i < colliders; ++i)
    {
        const int x = 2 + 2 * (i % perRow), y = 1 + (i / perRow) % (side - 2);
        engine::GameObject& crate = world.Create("crate");
        crate.SetPosition({x + 0.5f, y + 0.5f, 0});
        engine::BoxCollider& box = crate.Add<engine::BoxCollider>();
        engine::GameObject& piece = world.Create("piece");
        piece.SetPosition({x - 0.5f, y + 0.5f, 0});
        eachPiece(piece, engine::Vec2{x - 0.5f, y + 0.5f}, box);
    }
}

// Casts one cell to the right from random cells: most meet nothing, some a crate or a wall.
void LineCast(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene& world = runtime.World();
    Walls(world, side);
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

// The cast a blocked move makes: from a piece's cell (its own box switched off) one cell on, into a
// crate. Crates stand in a checkerboard's odd columns, as many as asked, the casts start beside them.
void BlockingCast(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene& world = runtime.World();
    Walls(world, side);
    std::vector<engine::Vec2> starts;
    CratesBesidePieces(world, side, colliders,
                       [&](engine::GameObject& piece, engine::Vec2 at, engine::BoxCollider&)
                       {
                           piece.Add<engine::BoxCollider>().SetEnabled(false);
                           if (starts.size() < 1024)
                               starts.push_back(at);
                       });
    const engine::LayerMask mask = engine::Layers::Mask({"Default"});
    RepeatTo1024(starts);
    std::size_t next = 0;
    for (auto _ : state)
    {
        engine::Vec2 a = starts[next++ & 1023];
        auto hit = runtime.Physics().LineCast(a, a + engine::Vec2{1, 0}, mask);
        if (!hit)
            state.SkipWithError("a blocking cast met nothing");
        benchmark::DoNotOptimize(hit);
    }
}

BENCHMARK(BlockingCast)->Args({10, 4})->Args({1000, 1000})->Args({1000, 100000});

// The floor under the blocking cast: what any cast over one step must read at the least (both its
// cells and the next cell's box with its layer bits), on the same boards, with none of a cast's
// tests and no hit put together.
void CellPairRead(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene& world = runtime.World();
    engine::ColliderCells cells;
    std::vector<engine::Vec2> starts;
    CratesBesidePieces(world, side, colliders,
                       [&](engine::GameObject& piece, engine::Vec2 at, engine::BoxCollider& crate)
                       {
                           const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
                           cells.Add(x, y, &piece.Add<engine::BoxCollider>());
                           cells.Add(x + 1, y, &crate);
                           if (starts.size() < 1024)
                               starts.push_back(at);
                       });
    const engine::LayerMask mask = engine::Layers::Mask({"Default"});
    RepeatTo1024(starts);
    std::size_t next = 0;
    for (auto _ : state)
    {
        const engine::Vec2 a = starts[next++ & 1023];
        const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
        const engine::ColliderCells::Pair in = cells.InBoth<true>(x, y, x + 1, y);
        if (!in.second)
            state.SkipWithError("no crate in the next cell");
        benchmark::DoNotOptimize(in.second->HitBits() & mask);
    }
}

BENCHMARK(CellPairRead)->Args({10, 4})->Args({1000, 1000})->Args({1000, 100000});

// A move blocked by a wall: from the cells along the board's left edge, one cell to the left.
void WallCast(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene& world = runtime.World();
    Walls(world, side);
    CratesBesidePieces(world, side, colliders,
                       [](engine::GameObject&, engine::Vec2, engine::BoxCollider&) {});
    const engine::LayerMask mask = engine::Layers::Mask({"Default"});
    std::vector<engine::Vec2> starts;
    for (int y = 1; y < side - 1 && starts.size() < 1024; ++y)
        starts.push_back({1.5f, y + 0.5f});
    RepeatTo1024(starts);
    std::size_t next = 0;
    for (auto _ : state)
    {
        engine::Vec2 a = starts[next++ & 1023];
        auto hit = runtime.Physics().LineCast(a, a - engine::Vec2{1, 0}, mask);
        if (!hit)
            state.SkipWithError("a cast into the wall met nothing");
        benchmark::DoNotOptimize(hit);
    }
}

BENCHMARK(WallCast)->Args({10, 4})->Args({1000, 100000});

// The same blocked move the way a piece tests it: its own box stays switched on and the cast
// leaves it out.
void BlockingCastLeavingOut(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::Scene& world = runtime.World();
    Walls(world, side);
    struct Start
    {
        engine::Vec2 at;
        const engine::Collider* own;
    };
    std::vector<Start> starts;
    CratesBesidePieces(world, side, colliders,
                       [&](engine::GameObject& piece, engine::Vec2 at, engine::BoxCollider&)
                       {
                           const engine::Collider& own = piece.Add<engine::BoxCollider>();
                           if (starts.size() < 1024)
                               starts.push_back({at, &own});
                       });
    const engine::LayerMask mask = engine::Layers::Mask({"Default"});
    RepeatTo1024(starts);
    std::size_t next = 0;
    for (auto _ : state)
    {
        const Start& start = starts[next++ & 1023];
        auto hit = runtime.Physics().LineCast(start.at, start.at + engine::Vec2{1, 0}, mask, {&start.own, 1});
        if (!hit)
            state.SkipWithError("a blocking cast met nothing");
        benchmark::DoNotOptimize(hit);
    }
}

BENCHMARK(BlockingCastLeavingOut)->Args({10, 4})->Args({1000, 1000})->Args({1000, 100000});

// A piece that only ever asks what blocks it.
class StillPiece : public engine::Cloneable<StillPiece, MovingObject>
{
protected:
    void OnCantMove(engine::Component&) override {}
    void OnMoved() override {}
};

// The whole test a piece makes before a step (MovingObject::BlockerOf): the cast past its own box
// and, when that meets nothing, the look for another piece's claim on the cell.
void StepBlocker(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const int colliders = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    engine::HeadlessRunner runner(runtime);
    engine::Scene& world = runtime.World();
    Walls(world, side);
    const engine::LayerMask mask = engine::Layers::Mask({"Default"});
    std::vector<const StillPiece*> pieces;
    CratesBesidePieces(world, side, colliders,
                       [&](engine::GameObject& object, engine::Vec2, engine::BoxCollider&)
                       {
                           object.Add<engine::BoxCollider>();
                           object.Add<engine::Body>();
                           StillPiece& piece = object.Add<StillPiece>();
                           piece.blockingLayer = mask;
                           if (pieces.size() < 1024)
                               pieces.push_back(&piece);
                       });
    runner.Step();
    RepeatTo1024(pieces);
    std::size_t next = 0;
    for (auto _ : state)
    {
        const StillPiece& piece = *pieces[next++ & 1023];
        auto hit = piece.BlockerOf(piece.Object().Position().XY(), engine::Vec2{1, 0});
        if (!hit)
            state.SkipWithError("a blocking step met nothing");
        benchmark::DoNotOptimize(hit);
    }
}

BENCHMARK(StepBlocker)->Args({10, 4})->Args({1000, 1000})->Args({1000, 100000});

// What a cast is measured against: looking up one cell of the wall grid.
void GridLookup(benchmark::State& state)
{
    engine::Runtime runtime;
    const engine::TileGrid& grid = Walls(runtime.World(), static_cast<int>(state.range(0)));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, static_cast<int>(state.range(0)) - 1);
    std::vector<engine::Cell> cells;
    for (int i = 0; i < 1024; ++i)
        cells.push_back({cell(random), cell(random)});
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.HasTile(cells[next++ & 1023]));
}

BENCHMARK(GridLookup)->Arg(10)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
