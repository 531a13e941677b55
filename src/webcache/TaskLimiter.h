#pragma once

#include "webcache/Task.h"

#include <deque>
#include <unordered_set>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// A first-in-first-out gate that lets a limited number of jobs run at once. Main thread only.
class TaskLimiter {
public:
    /// Frees a job's slot; whoever runs the job calls it once, while the limiter exists.
    using Release = std::function<void()>;
    /// Starts a job.
    using TaskDoneEventHandler = std::function<void(const TaskPtr&, Release)>;

    explicit TaskLimiter(TaskDoneEventHandler start) : _task(std::move(start)) {}
    TaskLimiter(const TaskLimiter&) = delete;
    TaskLimiter& operator=(const TaskLimiter&) = delete;

    /// Queues a job; it never starts before the next `Update`.
    TaskPtr Push(RequestPtr source, Task::Progress progress = {}, Task::Done done = {});

    /// Starts as many jobs as there are free slots. The owner calls it once a frame.
    void Update();

    [[nodiscard]] int Capacity() const { return _capacity; }
    void setCapacity(int capacity) { _capacity = capacity; }

    [[nodiscard]] int running() const { return static_cast<int>(_working.size()); }
    [[nodiscard]] bool isIdle() const { return _working.empty() && _tasks.empty(); }

private:
    int _capacity = 10;
    std::deque<TaskPtr> _tasks;
    /// By job, not by source: a request that is cancelled and loaded again has two for a moment.
    std::unordered_set<TaskPtr> _working;
    TaskDoneEventHandler _task;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
