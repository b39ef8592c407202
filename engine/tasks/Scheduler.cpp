// Scheduler: runs frame tasks.

#include "engine/tasks/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"

namespace engine {

// A nested task that ends hands control back to the task that awaited it through the
// scheduler's loop (Resume); a started task that ends is done.
void Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    TaskRecord* record = promise.record;
    // Without a record the ended task just stays suspended, and control returns to the resume()
    // call that ran it.
    if (!record)
        return;
    if (promise.continuation) {
        // The ended frame is not destroyed here: the awaiter inside the awaiting task owns it and
        // destroys it once that task goes on.
        record->current = promise.continuation;
        record->handOver = true;
        return;
    }
    record->done = true;
}

// The exception stops here. The task then ends as usual, so a task awaiting a failed nested one
// continues as if it had succeeded.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Frame task failed: ") + e.what());
    } catch (...) {
        Log::Error("Frame task failed");
    }
}

// The awaiting task suspends and the scheduler's loop starts the nested one. A task that no
// scheduler runs (it has no record) runs the nested one here, and goes on at once if that ended.
bool Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
    TaskRecord* record = parent.promise().record;
    // Nested tasks share one record, so a wait deep in the chain parks the whole chain.
    child.promise().record = record;
    child.promise().continuation = parent;
    if (!record) {
        child.resume();
        return !child.done();
    }
    record->current = child;
    record->handOver = true;
    return true;
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    if (auto* r = h.promise().record) {
        r->wait = TaskRecord::Wait::Frame;
        // The innermost frame is stored, so the next step continues there and not at the root.
        r->current = h;
    }
}

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    if (auto* r = h.promise().record) {
        r->wait = TaskRecord::Wait::Seconds;
        // Now() is fixed for the whole frame: a 0.5 s wait begun anywhere in a frame at 2.0 ends
        // at 2.5.
        r->resumeAt = World::Current().scheduler().Now() + seconds;
        r->current = h;
    }
}

void WaitFor::await_suspend(Task::Handle h) const noexcept {
    if (auto* r = h.promise().record) {
        r->wait = TaskRecord::Wait::Task;
        r->awaited = record_->shared_from_this();
        r->current = h;
    }
}

Scheduler::~Scheduler() {
    for (auto& record : waiting_)
        Finish(*record);
}

TaskHandle Scheduler::Start(Task task, Component* owner) {
    if (!task.Valid())
        return {};
    auto record = std::make_shared<TaskRecord>();
    // The record takes over the frame from the Task, and Finish destroys it.
    Task::Handle h = task.Release();
    h.promise().record = record.get();
    record->root = h;
    record->current = h;
    record->owner = owner;
    if (owner)
        owner->RememberTask(record);
    Resume(record);
    return TaskHandle(record);
}

void Scheduler::Stop(const TaskHandle& handle) {
    if (auto record = handle.Lock())
        Stop(record);
}

void Scheduler::Stop(const std::shared_ptr<TaskRecord>& record) {
    if (record->Finished())
        return;
    record->stopped = true;
    // A frame in the middle of a step must not be destroyed; Resume cleans up once the step
    // returns.
    if (record->running == 0)
        Finish(*record);
}

void Scheduler::Finish(TaskRecord& record) {
    if (record.root) {
        auto root = record.root;
        // Cleared before destroy(), whose destructors may call back into the scheduler. Destroying
        // the root also destroys the nested frames its awaiters hold.
        record.root = {};
        record.current = {};
        root.destroy();
    }
    record.awaited.reset();
}

void Scheduler::Resume(const std::shared_ptr<TaskRecord>& record) {
    record->wait = TaskRecord::Wait::None;
    record->awaited.reset();
    ++record->running;
    // Awaiting a child that ends at once takes three passes: parent, child, parent.
    do {
        record->handOver = false;
        record->current.resume();
    } while (record->handOver);
    --record->running;
    if (record->running > 0)
        return;
    if (record->Finished()) {
        Finish(*record);
        return;
    }
    // A step that suspended without naming a wait gets a one-frame wait.
    if (record->wait == TaskRecord::Wait::None)
        record->wait = TaskRecord::Wait::Frame;
    record->waitFrame = frame_;
    waiting_.push_back(record);
}

bool Scheduler::IsDue(const TaskRecord& record) const {
    switch (record.wait) {
        case TaskRecord::Wait::Seconds:
            // The tolerance absorbs rounding: 2.4999999999 counts as having reached 2.5.
            return now_ >= record.resumeAt - 1e-9;
        case TaskRecord::Wait::Task:
            // If the awaited task ends earlier in this same phase, its waiter resumes in this
            // phase too; otherwise a frame later.
            return !record.awaited || record.awaited->Finished();
        default:
            return record.waitFrame < frame_;
    }
}

void Scheduler::RunDue() {
    // Resume appends to waiting_, so the loop walks a list moved out of it. With A, B, C waiting
    // and only B due and waiting again, the new order is A, C, B.
    std::vector<std::shared_ptr<TaskRecord>> earlier = std::move(waiting_);
    waiting_.clear();
    std::vector<std::shared_ptr<TaskRecord>> still;
    still.reserve(earlier.size());
    for (auto& record : earlier) {
        if (record->Finished())
            continue;
        if (!IsDue(*record)) {
            still.push_back(record);
            continue;
        }
        Resume(record);
    }
    // Those still waiting began to wait before anything that started waiting in this phase.
    still.insert(still.end(), waiting_.begin(), waiting_.end());
    waiting_ = std::move(still);
}

// Finished records stay listed until the next RunDue, so they are skipped here.
std::size_t Scheduler::WaitingCount() const {
    std::size_t n = 0;
    for (auto& r : waiting_)
        if (!r->Finished())
            ++n;
    return n;
}

}  // namespace engine
