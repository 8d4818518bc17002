/*
 * Sends scene objects into their pools and back out, both through the "PutInPool" message and
 * through the pool itself. It pins down when an object is reset, in what order objects return and
 * what happens at capacity or without content.
 */
#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "framework/SceneTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Recorder;
using testing::IsEmpty;

/// Objects that go back into a pool and come out again.
using PoolTest = support::SceneTest;

TEST_F(PoolTest, ObjectsComeBackResetLastInFirstOut) {
    setContent("piece", R"x({"components": {"ResetForPoolTriggerComponent": {"ResetForPoolTriggers": ["Undo()"]}}})x");
    SceneObject* const first = add(factory().createSceneObject("piece"));
    SceneObject* const second = add(factory().createSceneObject("piece"));
    Recorder<> undone(*first, "Undo");

    // Sent without a name, so the object has to find the pool of its own content, "piece".
    first->sendMessage("PutInPool");
    step();
    second->putInPool("piece");
    // The repeated call must be ignored. If second were stored twice, it would also come out in
    // place of first below.
    second->putInPool("piece");
    EXPECT_EQ(undone.count(), 1);
    EXPECT_THAT(root->getChildren(), IsEmpty());
    EXPECT_EQ(factory().createSceneObject("piece"), second);
    EXPECT_EQ(factory().createSceneObject("piece"), first);
}

TEST_F(PoolTest, AFullPoolLetsAnObjectGoOnlyAtTheEndOfTheFrame) {
    setContent("piece", "{}");
    auto& pool = globals().getPoolManager().getPool<SceneObjectPool>("piece");
    // Builds one object more than fits: put refuses the last one, which ends the loop.
    while (pool.put(build("{}"))) {
    }
    EXPECT_EQ(pool.getSize(), 60u);

    const WeakPtr<SceneObject> extra = add(build("{}"));
    step();
    extra->sendMessage("PutInPool", "piece");
    // The full pool refuses the object, but it must outlive the message it is still handling. The
    // next step lets it go.
    EXPECT_TRUE(extra);
    step();
    EXPECT_FALSE(extra);

    globals().getPoolManager().clearPool<SceneObjectPool>("piece");
    EXPECT_TRUE(pool.isEmpty());
    // An empty pool builds a new object from its content, while one without content returns
    // nothing instead of dying.
    EXPECT_TRUE(pool.fetch());
    EXPECT_FALSE(globals().getPoolManager().getPool<SceneObjectPool>("missing").fetch());
}

TEST_F(PoolTest, AllocatedObjectsWaitUnresetUntilFetchedAndOnlyUpToCapacity) {
    setContent("piece", R"x({"components": {"LabelComponent": {"Text": "new"},
        "ResetForPoolTriggerComponent": {"ResetForPoolTriggers": ["SetString(\"reset\", false)"]}}})x");
    auto& pool = globals().getPoolManager().getPool<SceneObjectPool>("piece");
    const auto textOf = [](const SceneObject& object) { return object.getComponent<LabelComponent>()->getString(); };

    ASSERT_TRUE(pool.allocate());
    const stage::Ref<SceneObject> allocated = pool.fetch();
    ASSERT_TRUE(allocated);
    EXPECT_TRUE(pool.isEmpty());
    // The reset happens on the way into the pool through put, not in allocate or fetch, so the
    // text is still the one from the content.
    EXPECT_EQ(textOf(*allocated), "new");
    ASSERT_TRUE(pool.put(allocated));
    EXPECT_EQ(textOf(*pool.fetch()), "reset");

    int allocations = 0;
    while (pool.allocate()) ++allocations;
    EXPECT_EQ(allocations, SceneObjectPool::CAPACITY);
    EXPECT_FALSE(globals().getPoolManager().getPool<SceneObjectPool>("missing").allocate());
}

}  // namespace
}  // namespace engine
