// Times a command as a whole process: fork, exec and wait, several counted runs after warm-up
// runs, reporting the median and the spread of the wall time. The command's output is thrown
// away; a run that exits non-zero is reported and fails the measurement.
//
//   gw_bench_process [--runs N] [--warmup N] [--label TEXT] -- COMMAND [ARG...]
//
// Prints one line: "process: LABEL: median X ms (min Y, max Z) over N runs".
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Wall seconds of one run, or a negative number when it could not run or failed.
double runOnce(char** argv) {
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return -1.0;
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[0], argv);
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1.0;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "gw_bench_process: %s exited with status %d\n", argv[0],
                     WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        return -1.0;
    }
    return s;
}

int usage() {
    std::fprintf(stderr,
                 "usage: gw_bench_process [--runs N] [--warmup N] [--label TEXT] -- COMMAND "
                 "[ARG...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 20, warmup = 3;
    std::string label;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc) return usage();
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--warmup") == 0)
            warmup = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--label") == 0)
            label = argv[++i];
        else
            return usage();
    }
    if (i + 1 >= argc || runs <= 0 || warmup < 0) return usage();
    char** command = argv + i + 1;
    if (label.empty()) label = command[0];

    for (int w = 0; w < warmup; ++w)
        if (runOnce(command) < 0) return 1;
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        const double s = runOnce(command);
        if (s < 0) return 1;
        times.push_back(s);
    }
    std::sort(times.begin(), times.end());
    std::printf("process: %s: median %.2f ms (min %.2f, max %.2f) over %d runs\n", label.c_str(),
                times[times.size() / 2] * 1e3, times.front() * 1e3, times.back() * 1e3, runs);
    return 0;
}
