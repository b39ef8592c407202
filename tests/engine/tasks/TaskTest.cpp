// Tests of Task: a frame task: a C++20 coroutine that the scheduler steps once per frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenRect.h"
#include "support/TestWorld.h"

using testing_support::Journal;
using testing_support::TestWorld;

namespace {

// Where the stack stands in the step that calls this: the frame of a plain function (a
// coroutine's own locals live in its frame on the heap, not on the stack).
[[gnu::noinline]] std::uintptr_t StackPlace() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// Long chains of awaits run in one step, each noting where the stack stands.
class Chains : public engine::Component {
  public:
    std::vector<std::uintptr_t> places;

    engine::Task Note() {
        places.push_back(StackPlace());
        co_return;
    }
    // `count` nested tasks awaited one after another.
    engine::Task OneAfterAnother(int count) {
        for (int i = 0; i < count; ++i)
            co_await Note();
    }
    // A task awaiting a task awaiting a task ... `depth` deep, noting on the way in and out.
    engine::Task InsideEachOther(int depth) {
        if (depth == 0) {
            places.push_back(StackPlace());
            co_return;
        }
        co_await InsideEachOther(depth - 1);
        places.push_back(StackPlace());
    }
};

// Pins down the frame and order in which coroutine tasks take their steps. The tasks write to a
// journal around their waits, and the tests compare its entries after a set number of frames. On
// an active object StartTask runs a task up to its first wait before it returns; each Step then
// resumes the waits that are due. Runner's tasks cover plain, timed, nested, waiting and stopped
// work, while PhaseStarter begins one from different parts of a frame. The journal pointer must be
// set before a task runs, since it is used without a check.
class Runner : public engine::Component {
  public:
    Journal* journal = nullptr;

    // The name is taken by value so that the coroutine owns it: a reference to the caller's
    // temporary would dangle after the first wait. With 2 frames it writes name0, name1 and
    // name.end, with a wait after each number.
    engine::Task Steps(std::string name, int frames) {
        for (int i = 0; i < frames; ++i) {
            journal->Add(name + std::to_string(i));
            co_await engine::NextFrame{};
        }
        journal->Add(name + ".end");
    }
    engine::Task Seconds(float s) {
        journal->Add("wait");
        co_await engine::WaitSeconds{s};
        journal->Add("waited@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Task Outer() {
        journal->Add("outer.begin");
        co_await Steps("inner", 2);
        journal->Add("outer.end");
    }
    engine::Task WaitForOther(engine::TaskHandle other) {
        co_await engine::WaitFor{other};
        journal->Add("other done");
    }
    // Keeps only a pointer, so the handle must outlive this task. The wait comes first so that the
    // victim gets its own step in before it is stopped.
    engine::Task Stopper(engine::TaskHandle* victim) {
        co_await engine::NextFrame{};
        StopTask(*victim);
        journal->Add("stopped it");
    }
    // The last entry is there to show up if the task is wrongly resumed after its object was
    // switched off.
    engine::Task SwitchesOffItsObject() {
        journal->Add("before");
        gameObject().SetActive(false);
        co_await engine::NextFrame{};
        journal->Add("never");
    }
};

// Starts a two-step task from the phase named by `phase`: its first frame, its every-frame call
// in frame 3, or a press on it (input); each step notes the frame it ran in.
class PhaseStarter : public engine::Component, public engine::PointerHandler {
  public:
    enum class Phase { FirstFrame, EveryFrame, Input };
    Phase phase = Phase::FirstFrame;
    Journal* journal = nullptr;

    void OnFirstFrame() override {
        if (phase == Phase::FirstFrame)
            Begin();
    }
    void OnFrame() override {
        // The test for frame 3 also keeps this from starting a new task in every frame.
        if (phase == Phase::EveryFrame && engine::Time::frameCount() == 3)
            Begin();
    }
    void OnPointerDown() override {
        if (phase == Phase::Input)
            Begin();
    }

  private:
    void Begin() { StartTask(TwoSteps()); }
    engine::Task TwoSteps() {
        journal->Add("step@" + std::to_string(engine::Time::frameCount()));
        co_await engine::NextFrame{};
        journal->Add("step@" + std::to_string(engine::Time::frameCount()));
    }
};

// Declaration order matters: the journal comes before the world, so it is destroyed after the
// world and its tasks, and runner needs t to exist already.
struct TaskTest : ::testing::Test {
    Journal j;
    TestWorld t;
    Runner& runner = t.Create("runner").AddComponent<Runner>();
    void SetUp() override { runner.journal = &j; }
};

TEST_F(TaskTest, StartingRunsTheFirstStepAtOnce) {
    runner.StartTask(runner.Steps("s", 2));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"s0"}));
    t.Step();
    EXPECT_EQ(j.entries.back(), "s1");
    t.Step();
    EXPECT_EQ(j.entries.back(), "s.end");
}

TEST_F(TaskTest, SecondsAreMeasuredWithTheFrameDuration) {
    runner.StartTask(runner.Seconds(0.5f));
    // 29 frames fall just short of half a second, so only "wait" is there; the 30th completes it.
    t.Step(29);
    EXPECT_EQ(j.entries.size(), 1u);
    t.Step();
    EXPECT_EQ(j.entries.back(), "waited@30");
}

TEST_F(TaskTest, NestedTasksRunAsPartOfTheAwaitingTask) {
    auto handle = runner.StartTask(runner.Outer());
    // The start gives outer.begin and inner0, the first step inner1. The second gives inner.end
    // and outer.end together, as returning from a nested task costs no extra frame.
    t.Step(2);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"outer.begin", "inner0", "inner1", "inner.end",
                                                   "outer.end"}));
    EXPECT_FALSE(handle.Running());
}

TEST_F(TaskTest, StoppingTheOuterTaskStopsTheNestedOne) {
    auto handle = runner.StartTask(runner.Outer());
    runner.StopTask(handle);
    t.Step(3);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"outer.begin", "inner0"}));
}

TEST_F(TaskTest, ATaskStoppedFromInsideAnotherTaskNeverResumes) {
    engine::TaskHandle victim = runner.StartTask(runner.Steps("v", 5));
    runner.StartTask(runner.Stopper(&victim));
    // The victim began to wait first, so in the first step it writes v1 before the stopper ends
    // it. The two further steps would show v2 if it still ran.
    t.Step(3);
    EXPECT_EQ(j.entries, (std::vector<std::string>{"v0", "v1", "stopped it"}));
}

TEST_F(TaskTest, WaitingForAnotherTaskContinuesOnceItEnds) {
    auto other = runner.StartTask(runner.Steps("o", 1));
    runner.StartTask(runner.WaitForOther(other));
    // One step holds both: the other task ends and its waiter goes on in the same frame.
    t.Step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"o0", "o.end", "other done"}));
}

TEST_F(TaskTest, SwitchingTheObjectOffMidTaskEndsIt) {
    auto handle = runner.StartTask(runner.SwitchesOffItsObject());
    t.Step(2);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"before"}));
}

TEST_F(TaskTest, ATaskCannotStartOnASwitchedOffObject) {
    runner.gameObject().SetActive(false);
    auto handle = runner.StartTask(runner.Steps("x", 1));
    EXPECT_FALSE(handle.Running());
    EXPECT_TRUE(j.entries.empty());
}

// A one-frame wait resumes in the task phase of the next frame, whichever phase of the frame began
// it; in the same frame's task phase the task would take two steps in one frame.
TEST(TaskPhases, AFrameWaitBegunMidFrameResumesInTheNextFrame) {
    using Phase = PhaseStarter::Phase;
    struct Row {
        const char* name;
        Phase phase;
        int startFrame;
    };
    // The press is sent after the first step, so it is handled in frame 2.
    for (const Row row :
         {Row{"first frame", Phase::FirstFrame, 1}, Row{"every frame", Phase::EveryFrame, 3},
          Row{"input", Phase::Input, 2}}) {
        SCOPED_TRACE(row.name);
        Journal j;
        TestWorld t;
        auto& layer = t.Create("layer");
        layer.AddComponent<engine::Canvas>();
        auto& rect = layer.AddComponent<engine::ScreenRect>();
        // The rectangle is stretched over the whole layer, so that a press at its centre hits the
        // starter on the same object.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        auto& starter = layer.AddComponent<PhaseStarter>();
        starter.phase = row.phase;
        starter.journal = &j;
        t.Step();
        if (row.phase == Phase::Input)
            t.world.input().PointerDown(0, rect.ScreenRectangle().Center());
        // Five frames in all, enough for the latest start, in frame 3, and its second step in
        // frame 4.
        t.Step(4);
        EXPECT_EQ(j.entries,
                  (std::vector<std::string>{"step@" + std::to_string(row.startFrame),
                                            "step@" + std::to_string(row.startFrame + 1)}));
    }
}

TEST_F(TaskTest, DueTasksRunInTheOrderTheyBeganToWait) {
    runner.StartTask(runner.Steps("a", 2));
    runner.StartTask(runner.Steps("b", 2));
    t.Step();
    EXPECT_EQ(j.entries, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
}

// A long chain of awaits in one step keeps the stack where it was: each nested task that begins
// or ends hands over through the scheduler, so no frame of the chain calls the next (a build
// without tail calls would otherwise nest one call per await and run out of stack).
TEST(TaskChains, AHundredThousandAwaitsInOneStepKeepTheStackWhereItWas) {
    constexpr int kAwaits = 100000;
    struct Row {
        const char* name;
        engine::Task (Chains::*start)(int);
        std::size_t notes;
    };
    for (const Row row : {Row{"one after another", &Chains::OneAfterAnother, kAwaits},
                          Row{"inside each other", &Chains::InsideEachOther, kAwaits + 1}}) {
        SCOPED_TRACE(row.name);
        TestWorld t;
        auto& chains = t.Create("chains").AddComponent<Chains>();
        const engine::TaskHandle handle = chains.StartTask((chains.*row.start)(kAwaits));
        EXPECT_FALSE(handle.Running()) << "the whole chain ran in the step that started it";
        ASSERT_EQ(chains.places.size(), row.notes);
        const auto [low, high] = std::minmax_element(chains.places.begin(), chains.places.end());
        ::testing::Test::RecordProperty(std::string("stack growth in bytes, ") + row.name,
                                        std::to_string(*high - *low));
        EXPECT_LE(*high - *low, 256u) << "the stack grew by " << *high - *low << " bytes";
    }
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsTasks) {
    auto handle = runner.StartTask(runner.Steps("d", 5));
    // Destruction is not immediate: d1 is still written in the next step, but d2 never follows.
    t.world.Destroy(&runner.gameObject());
    t.Step(2);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(j.entries, (std::vector<std::string>{"d0", "d1"}));
}

}  // namespace
