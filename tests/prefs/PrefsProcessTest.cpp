#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/prefs/TempDir.h"

namespace gw {
namespace {

// Runs `work` in a forked child and returns its exit code (-1 if it did not exit normally).
int inChild(const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) _exit(work());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class PrefsProcessTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "prefs.db";
    LogCapture log;
};

TEST_F(PrefsProcessTest, ValuesWrittenByOneProcessAreReadByTheNext) {
    const int exitCode = inChild([&] {
        Prefs prefs = Prefs::open(file);
        const bool stored = prefs.setInt("coins", 1500) && prefs.setFloat("musicvalue", 0.4f) &&
                            prefs.setString("npa", "1") && prefs.setInt("npa", 1);
        return stored ? 0 : 1;
    });
    ASSERT_EQ(exitCode, 0);
    Prefs prefs = Prefs::open(file);
    EXPECT_EQ(prefs.getInt("coins"), 1500);
    EXPECT_EQ(prefs.getFloat("musicvalue"), 0.4f);
    EXPECT_EQ(prefs.getString("npa", "-1"), "1");
    EXPECT_EQ(prefs.getInt("npa", -1), 1);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// The child keeps writing and reports each write once it has returned; it is killed while the
// next write may be half done. Every reported write must be there, and the file must be sound.
TEST_F(PrefsProcessTest, AWriteThatReturnedSurvivesTheProcessBeingKilled) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        Prefs prefs = Prefs::open(file);
        for (std::int32_t i = 0; i < 100000; ++i) {
            prefs.setInt("key" + std::to_string(i), i);
            prefs.setInt("last", i);
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::int32_t acknowledged = -1;
    std::int32_t next = 0;
    while (acknowledged < 20 && read(pipeEnds[0], &next, sizeof next) == sizeof next) {
        acknowledged = next;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Reports already in the pipe were also sent after their writes had returned.
    while (read(pipeEnds[0], &next, sizeof next) == sizeof next) acknowledged = next;
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(acknowledged, 20);

    Prefs prefs = Prefs::open(file);
    EXPECT_EQ(log.count(LogLevel::Error), 0);
    EXPECT_GE(prefs.getInt("last", -1), acknowledged);
    int missing = 0;
    for (std::int32_t i = 0; i <= acknowledged; ++i) {
        if (prefs.getInt("key" + std::to_string(i), -1) != i) ++missing;
    }
    EXPECT_EQ(missing, 0);
}

// The child may no longer grow any file (as on a full disk): its write fails, the store carries
// on in memory from what was saved, and the saved file is left as it was.
TEST_F(PrefsProcessTest, AStoreThatCanNoLongerWriteCarriesOnInMemory) {
    {
        Prefs prefs = Prefs::open(file);
        prefs.setInt("coins", 500);
        prefs.setString("name", "kept");
    }
    const int exitCode = inChild([&] {
        Prefs prefs = Prefs::open(file);
        test::capFileSize(0);
        LogCapture childLog;
        int wrong = 0;
        if (!prefs.setInt("coins", 1500)) wrong |= 1;
        if (prefs.persistent()) wrong |= 2;
        if (prefs.getInt("coins") != 1500) wrong |= 4;
        if (prefs.getString("name") != "kept") wrong |= 8;
        if (childLog.count(LogLevel::Error) != 1 || !childLog.contains(file.string()) ||
            !childLog.contains("keeping settings in memory")) {
            wrong |= 16;
        }
        return wrong;
    });
    EXPECT_EQ(exitCode, 0);
    Prefs prefs = Prefs::open(file);
    EXPECT_EQ(prefs.getInt("coins"), 500);
    EXPECT_EQ(prefs.getString("name"), "kept");
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace gw
