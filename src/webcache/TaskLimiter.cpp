/*
 * Jobs wait in `_tasks` until `Update` moves them into `_working`, where each holds a slot until
 * its release handler erases it.
 */
#include "webcache/TaskLimiter.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

TaskPtr TaskLimiter::Push(RequestPtr source, Task::Progress progress, Task::Done done)
{
    auto task = std::make_shared<Task>();
    task->key = source->Key();
    task->Source = std::move(source);
    task->_progress = std::move(progress);
    task->_done = std::move(done);
    return _tasks.emplace_back(std::move(task));
}

void TaskLimiter::Update()
{
    // Counted once per call, so a slot freed during the loop waits for the next `Update`. With 12
    // running and the capacity lowered to 10 it is -2, and nothing starts.
    for (int free = _capacity - running(); free > 0 && !_tasks.empty();) {
        const TaskPtr task = std::move(_tasks.front());
        _tasks.pop_front();
        if (task->isWithdrawn)
            continue;
        // Inserted before the start, because the job may release its slot before `_task` returns.
        _working.insert(task);
        --free;
        if (_task)
            _task(task, [this, task] { _working.erase(task); });
    }
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
