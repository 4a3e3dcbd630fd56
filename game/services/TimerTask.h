#pragma once

#include <functional>

// One delayed action of TaskHandler.
struct TimerTask {
    float Delay = 0;           // s of game time before the action runs
    bool IsRepeatble = false;  // run again every Delay seconds instead of once
    std::function<void()> Task;
};
