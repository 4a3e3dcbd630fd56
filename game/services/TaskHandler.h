#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/TaskRunner.h"

// Delayed and repeating actions on game time. The list is shared by the whole run and survives
// scene loads; it is worked through once a frame by every active TaskHandler, so one belongs
// on the services' object, which survives loads too.
class TaskHandler : public gw::Component {
    GW_COMPONENT_DECL(TaskHandler)

public:
    // The scheduled tasks, in the order they were added.
    static inline std::vector<TaskRunner> tasks;

    static void AddTask(TimerTask task);
    static void AddTask(float delay, bool isRepeatable, std::function<void()> task);
    // Runs what is due. A one-shot task is removed once run; the entry that moves into its
    // place is looked at in the next frame.
    static void CheckTask();

    void update() override { CheckTask(); }
};
