#pragma once

#include <chrono>
#include <ctime>

namespace gw {

// Seconds of processor time this thread has used.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What a run of frames took: wall-clock and processor seconds. The processor's figure is the
// one other work on a busy machine leaves about as it is.
struct Took {
    double wall = 0.0;
    double cpu = 0.0;
};

// Times `run()`.
template <class Run>
Took timeRun(Run&& run) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadSeconds();
    run();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            threadSeconds() - cpuStart};
}

}  // namespace gw
