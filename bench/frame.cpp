// One frame over a scene of 2,000 objects with 1,000 updating components, 200 running tweens and 200
// waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    void Update(float dt) override { angle += dt * 90.0f; }
};

class Sleeper : public Component {};

// The endless loop means the routine never finishes, so the number of waiting routines stays the
// same however many frames are run.
Routine Sleep() {
    for (;;) co_await Wait(1000.0);
}

// Each of the 100 groups has 19 children, giving 100 + 100 * 19 = 2000 objects. Children 0 to 9
// spin, child 10 holds two routines, and 11 and 12 get one tween each.
void BuildScene() {
    for (int i = 0; i < 100; ++i) {
        SceneObject* group = SceneObject::Create(std::string("group").append(std::to_string(i)));
        for (int j = 0; j < 19; ++j) {
            SceneObject* o = SceneObject::Create(std::string("o").append(std::to_string(j)), group);
            if (j < 10) o->AddComponent<Spinner>();
            if (j == 10 && i < 100) {
                auto* s = o->AddComponent<Sleeper>();
                s->StartRoutine(Sleep());
                s->StartRoutine(Sleep());
            }
            if (j == 11 || j == 12) Tweens::LocalMove(o->GetTransform(), {100, 0, 0}, 3600.0f);
        }
    }
}

// The library may call this several times while it looks for an iteration count, so each call
// builds its scene and shuts the engine down again.
void BM_Frame(benchmark::State& state) {
    Log::SetConsole(false);
    InstallTweens();
    BuildScene();
    // One untimed tick keeps the work of a first frame out of the measurement.
    Engine::Tick(1.0f / 60);
    for (auto _ : state) Engine::Tick(1.0f / 60);
    Engine::Shutdown();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
