// Benchmarks of the engine layer: a frame of many components and tasks, event invocation.

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"

namespace {

struct Ticker : engine::Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

struct Waiter : engine::Component {
    engine::Task Loop() {
        while (true)
            co_await engine::NextFrame{};
    }
};

// One frame of 1 000 components updating and 1 000 frame tasks waiting one frame each.
void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    auto& scene = world.AddScene("Bench", 0);
    for (int i = 0; i < 1000; ++i)
        world.CreateObjectIn("ticker", scene).AddComponent<Ticker>();
    auto& host = world.CreateObjectIn("tasks", scene).AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i)
        host.StartTask(host.Loop());
    world.Step(1.0f / 60);
    for (auto _ : state)
        world.Step(1.0f / 60);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

struct Subscriber : engine::Component {
    long long sum = 0;
    void On(int v) { sum += v; }
};

// Raising an event with 100 subscribers.
void BM_EventInvoke(benchmark::State& state) {
    engine::World world;
    auto& scene = world.AddScene("Bench", 0);
    engine::Event<int> event{"BenchEvent", {"value"}};
    std::vector<Subscriber*> subscribers;
    for (int i = 0; i < 100; ++i) {
        auto& s = world.CreateObjectIn("s", scene).AddComponent<Subscriber>();
        event.Add(&s, &Subscriber::On);
        subscribers.push_back(&s);
    }
    for (auto _ : state)
        event.Invoke(1);
    benchmark::DoNotOptimize(subscribers.front()->sum);
}
BENCHMARK(BM_EventInvoke);

}  // namespace
