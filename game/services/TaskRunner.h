#pragma once

#include "game/services/TimerTask.h"

// One scheduled TimerTask of TaskHandler.
struct TaskRunner {
    bool IsExecuted = false;
    // Game time the delay started (when added, or when last run for a repeating task). Kept in
    // double so that late in a long run it still falls on the right frame.
    double StartTime = 0;
    TimerTask Task;
};
