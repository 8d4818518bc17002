#include <functional>

#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/messages/SignalDispatcher.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/Json.h"

namespace {

struct Counter : virtual engine::Liveness {
    void add(int amount) { total += amount; }
    long total = 0;
};

void measureSignals() {
    constexpr int ROUNDS = 15;
    constexpr int INVOCATIONS = 1'000'000;
    std::array<Counter, 8> counters;
    engine::SignalDispatcher<int> signal;
    std::vector<std::function<void(int)>> functions;
    for (Counter& counter : counters) {
        signal.connect<&Counter::add>(&counter);
        functions.emplace_back([&counter](int amount) { counter.add(amount); });
    }
    benchmark::DoNotOptimize(signal);
    benchmark::DoNotOptimize(functions);

    const double signalMs = bench::fastestMilliseconds(ROUNDS, [&] {
        for (int i = 0; i < INVOCATIONS; ++i) signal(i);
    });
    const double functionsMs = bench::fastestMilliseconds(ROUNDS, [&] {
        for (int i = 0; i < INVOCATIONS; ++i) {
            for (const auto& function : functions) function(i);
        }
    });
    bench::report("signal.invoke_vs_function", signalMs / functionsMs, "x");
}

/// Writes a scene file of that many objects, with three components each, and gives its name.
std::string writeCrowd(support::Game& game, int objects) {
    const Json::Value child = support::parseJson(R"x({"position": [1, 2], "components": {
        "GeneralTriggerComponent": {"GeneralTriggers": ["ScaleTo(0.1, 1.5)"]},
        "ResetForPoolTriggerComponent": {"ResetForPoolTriggers": ["SetScale(1.0)"]},
        "TouchComponent": {"Bounds": {"RectangleBounds": {"Rectangle": [0, 0, 8, 8]}}}}})x");
    Json::Value scene;
    for (int i = 0; i < objects; ++i) scene["children"]["Object" + std::to_string(i)] = child;
    std::string name = "crowd" + std::to_string(objects);
    game.setContent(name, support::jsonText(scene));
    return name;
}

/// One build of the scene file; the object goes with the step after it.
double buildMilliseconds(support::Game& game, const std::string& name) {
    const double time = bench::milliseconds([&] { engine::globals().getSceneFactory().createSceneObject(name); });
    game.step();
    return time;
}

}  // namespace

int main() {
    measureSignals();

    support::Game game;
    game.boot();
    const std::string small = writeCrowd(game, 1'000);
    const std::string large = writeCrowd(game, 10'000);
    // The first round also reads the files; it is never the fastest. The two sizes take turns, so that both see the
    // same load on the machine.
    double fastestSmall = std::numeric_limits<double>::max();
    double fastestLarge = fastestSmall;
    for (int round = 0; round < 15; ++round) {
        fastestSmall = std::min(fastestSmall, buildMilliseconds(game, small));
        fastestLarge = std::min(fastestLarge, buildMilliseconds(game, large));
    }
    bench::report("scene.build_ms", fastestSmall, "ms");
    bench::report("scene.build_growth", fastestLarge / fastestSmall, "x");
}
