#include "game/services/TaskHandler.h"

#include "engine/core/Time.h"

GW_COMPONENT(TaskHandler);

namespace {
// Game time is a sum of frame steps: a delay met to within this counts as met.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void TaskHandler::AddTask(TimerTask task) {
    tasks.push_back({false, gw::Time::timeAsDouble(), std::move(task)});
}

void TaskHandler::AddTask(float delay, bool isRepeatable, std::function<void()> task) {
    AddTask(TimerTask{delay, isRepeatable, std::move(task)});
}

void TaskHandler::CheckTask() {
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsExecuted) continue;
        const double now = gw::Time::timeAsDouble();
        if (tasks[i].Task.Delay > now - tasks[i].StartTime + kTimeEpsilon) continue;
        // A copy: the action may add tasks, which can move the list's entries.
        const std::function<void()> action = tasks[i].Task.Task;
        if (action) action();
        if (tasks[i].Task.IsRepeatble) {
            tasks[i].StartTime = now;
        } else {
            tasks[i].IsExecuted = true;
            tasks.erase(tasks.begin() + static_cast<long>(i));
        }
    }
}
