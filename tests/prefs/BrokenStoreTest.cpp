// Stores that cannot be used as files, each as a new player's machine can present it: the game
// must still read back in the same run every value it writes, say in one line which store it
// uses and why, and leave what it found under the file's name as it was.
//
// Permissions mean nothing to root, so the cases run in a child process that gives up root
// first (as the unprivileged "nobody"), in a folder of its own.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/prefs/TempDir.h"

namespace gw {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kCannotDropRoot = 77;

struct Broken {
    const char* what;
    std::function<void(const fs::path& dir)> make;  // builds the damage inside `dir`
    const char* reason;                             // what the error line must say
    bool keepsOldValue = false;                     // "coins" = 500 was there and stays readable
    bool noFileGrows = false;                       // the process may not grow any file
};

// A store holding coins = 500, closed again.
void storeWithCoins(const fs::path& file) {
    Prefs prefs = Prefs::open(file);
    prefs.setInt("coins", 500);
}

const Broken kCases[] = {
    {"a fresh folder on a disk that takes no more data", [](const fs::path&) {}, "File too large",
     false, true},
    {"a zero-length file in a folder that may not be written",
     [](const fs::path& d) {
         test::writeBytes(d / "prefs.db", "");
         chmod(d.c_str(), 0555);
     },
     "its folder cannot be written: Permission denied"},
    {"a folder that may not be written, no file yet",
     [](const fs::path& d) { chmod(d.c_str(), 0555); },
     "unable to open database file; its folder cannot be written: Permission denied"},
    {"a healthy file in a folder that may not be written",
     [](const fs::path& d) {
         storeWithCoins(d / "prefs.db");
         chmod(d.c_str(), 0555);
     },
     "a write failed: attempt to write a readonly database; its folder cannot be written: "
     "Permission denied",
     true},
    {"a file that may only be read",
     [](const fs::path& d) {
         storeWithCoins(d / "prefs.db");
         chmod((d / "prefs.db").c_str(), 0444);
     },
     "the file cannot be written: Permission denied", true},
    {"a file nobody may read (mode 000)",
     [](const fs::path& d) {
         storeWithCoins(d / "prefs.db");
         chmod((d / "prefs.db").c_str(), 0);
     },
     "unable to open database file; the file cannot be read: Permission denied"},
    {"a link to /dev/null",
     [](const fs::path& d) { fs::create_symlink("/dev/null", d / "prefs.db"); },
     "it is a character device (through a link to /dev/null), not a file"},
    {"a folder under the file's name",
     [](const fs::path& d) { fs::create_directory(d / "prefs.db"); },
     "it is a directory, not a file"},
    {"a FIFO under the file's name",
     [](const fs::path& d) { mkfifo((d / "prefs.db").c_str(), 0644); },
     "it is a FIFO (named pipe), not a file"},
    {"a link to nowhere",
     [](const fs::path& d) { fs::create_symlink(d / "gone/prefs.db", d / "prefs.db"); },
     "which does not exist"},
};

// What is under the name, to show that the store left it alone.
std::string entryOf(const fs::path& file) {
    struct stat link {};
    if (lstat(file.c_str(), &link) != 0) return "nothing";
    std::string what = std::to_string(link.st_mode) + " " + std::to_string(link.st_size);
    if (S_ISLNK(link.st_mode)) what += " -> " + fs::read_symlink(file).string();
    return what;
}

// Runs one case and returns what went wrong ("" when all held).
std::string runCase(const Broken& c, const fs::path& dir) {
    const fs::path file = dir / "prefs.db";
    c.make(dir);
    const std::string before = entryOf(file);
    if (c.noFileGrows) test::capFileSize(0);
    LogCapture log;
    std::string wrong;
    {
        Prefs prefs = Prefs::open(file);
        if (c.keepsOldValue && prefs.getInt("coins") != 500) wrong += " old value lost;";
        if (!prefs.setInt("coins", 1500) || !prefs.setFloat("musicvalue", 0.4f) ||
            !prefs.setString("npa", "1"))
            wrong += " a write failed;";
        if (prefs.getInt("coins") != 1500 || prefs.getFloat("musicvalue") != 0.4f ||
            prefs.getString("npa") != "1")
            wrong += " a written value did not read back;";
        if (prefs.persistent()) wrong += " claims to be saving to the file;";
    }
    if (log.count(LogLevel::Error) != 1) {
        wrong += " " + std::to_string(log.count(LogLevel::Error)) + " error lines;";
    } else {
        const std::string& line = log.lines().back().text;
        for (const std::string& part : {file.string(), std::string(c.reason),
                                        std::string("keeping settings in memory for this run")}) {
            if (line.find(part) == std::string::npos)
                wrong += " line lacks \"" + part + "\": " + line;
        }
    }
    if (!c.noFileGrows && entryOf(file) != before) wrong += " the entry was changed;";
    return wrong;
}

// Runs every case in a child that is not root; the child writes one line per failed case.
std::string runAsUnprivilegedChild() {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(kCannotDropRoot);
        std::string report;
        for (const Broken& c : kCases) {
            // Each case in a child of its own, so that a resource limit stays with its case.
            const test::TempDir dir;
            chmod(dir.path().c_str(), 0755);
            int caseEnds[2];
            if (pipe(caseEnds) != 0) _exit(2);
            const pid_t one = fork();
            if (one == 0) {
                close(caseEnds[0]);
                const std::string wrong = runCase(c, dir.path());
                if (write(caseEnds[1], wrong.data(), wrong.size()) < 0) _exit(3);
                _exit(0);
            }
            close(caseEnds[1]);
            std::string wrong;
            char buffer[512];
            for (ssize_t n; (n = read(caseEnds[0], buffer, sizeof buffer)) > 0;)
                wrong.append(buffer, n);
            close(caseEnds[0]);
            int status = 0;
            waitpid(one, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) wrong += " the case crashed;";
            if (!wrong.empty()) report += std::string(c.what) + ":" + wrong + "\n";
            // Let the folder go: give back the rights the case took away.
            chmod(dir.path().c_str(), 0755);
            chmod((dir / "prefs.db").c_str(), 0644);
        }
        if (write(ends[1], report.data(), report.size()) < 0) _exit(3);
        _exit(0);
    }
    close(ends[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRoot) return "cannot drop root";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "the child crashed\n";
    return report;
}

TEST(BrokenStoreTest, EveryValueWrittenReadsBackInTheSameRunWhateverStandsInTheFilesPlace) {
    const std::string report = runAsUnprivilegedChild();
    if (report == "cannot drop root")
        GTEST_SKIP() << "root cannot become an unprivileged user here";
    EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace gw
