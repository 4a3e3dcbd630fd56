// gamemanager: the task counters that more than one trigger moves. Each operation is one
// step of a task that the triggers share, so the counters change in one place.

#include "game/construction/gamemanager.h"

namespace gw {

float gamemanager::addSurfaceHeap() {
    levelSeventeenSandCounter += kSurfaceHeapShare;
    return levelSeventeenSandCounter;
}

void gamemanager::craneRockTaken() {
    Eighttruckcounter = 0;
    rocksCounter += 1;
}

int32_t gamemanager::craneRockDelivered() {
    Eighttruckcounter = 1;
    rocksCounter = 0;
    levelEightCounter += 1;
    return levelEightCounter;
}

int32_t gamemanager::treeHooked() {
    leveltentreeOnceBool = true;
    leveltenoncebool = false;
    return fallentreeIndex++;
}

int32_t gamemanager::treeDelivered() {
    leveltenoncebool = true;
    leveltentreeOnceBool = false;
    fallentreeCounter += 1;
    return fallentreeCounter;
}

}  // namespace gw
