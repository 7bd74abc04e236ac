// Starting processes on the real system.
#include "platform/linux/linux_process_launcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/temp_dir.h"
#include "tests/wait_until.h"

namespace orvo {
namespace {

// access(F_OK) is true for any existing path whatever its permissions. A pid's /proc entry stays
// until the process is reaped, so it also exists for a zombie.
bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// The script runs about 400 ms, so a 50 ms wait ends false and a 5000 ms wait ends true.
TEST(LinuxProcessLauncher, AWaitedProcessIsWaitedForInSlices) {
    LinuxProcessLauncher launcher;
    auto process = launcher.start({"sh", "-c", "sleep 0.4"});
    ASSERT_TRUE(process);
    EXPECT_FALSE(launcher.waitForEnd(*process, 50));
    EXPECT_TRUE(launcher.waitForEnd(*process, 5000));
    // waitpid(-1) returns -1 when the test process has no child, showing that waitForEnd reaped
    // it.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "reaped: no child left";
}

TEST(LinuxProcessLauncher, AProgramThatCannotStartIsKnownAtOnce) {
    LinuxProcessLauncher launcher;
    test::TempDir dir;
    std::string notExecutable = dir.write("data.txt", "text");
    // A name not on the search path, a data file without execute permission, an empty program name
    // and an empty argv. Both ways of starting must report the failure instead of handing back a
    // process.
    for (const std::vector<std::string>& argv :
         {std::vector<std::string> {"no-such-program-orvo"}, {notExecutable}, {""}, {}}) {
        EXPECT_FALSE(launcher.start(argv)) << ::testing::PrintToString(argv);
        EXPECT_FALSE(launcher.startDetached(argv)) << ::testing::PrintToString(argv);
    }
}

TEST(LinuxProcessLauncher, ADetachedProcessRunsOnAndLeavesNoZombie) {
    LinuxProcessLauncher launcher;
    test::TempDir dir;
    std::string pidFile = dir.path() + "pid";
    // "sh" fills $0 and the pid file becomes $1. The script writes its own pid ($$) and then runs
    // 300 ms longer.
    ASSERT_TRUE(launcher.startDetached({"sh", "-c", "echo $$ > \"$1\"; sleep 0.3", "sh", pidFile}));
    // No child is left right after startDetached, because the intermediate child was already
    // reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "the workbench has no child to reap";
    ASSERT_TRUE(test::waitUntil([&] { return !dir.read("pid").empty(); }));
    std::string pid = dir.read("pid");
    // Drops the newline that echo writes after the pid.
    pid.pop_back();
    EXPECT_TRUE(exists("/proc/" + pid));
    // The /proc entry vanishing after the sleep shows that something other than the workbench
    // reaped the process.
    EXPECT_TRUE(test::waitUntil([&] { return !exists("/proc/" + pid); })) << "gone entirely, not a zombie";
}

TEST(LinuxProcessLauncher, AWatchedProcessTellsHowItEndedWithoutBeingWaitedFor) {
    struct Case {
        const char* script;
        int status;
    } cases[] = {{"exit 3", 3}, {"sleep 0.2", 0}, {"kill -9 $$", 128 + 9}};
    LinuxProcessLauncher launcher;
    for (const Case& c : cases) {
        auto process = launcher.startWatched({"sh", "-c", c.script});
        ASSERT_TRUE(process) << c.script;
        std::optional<int> status;
        ASSERT_TRUE(test::waitUntil([&] { return (status = launcher.endStatus(*process)).has_value(); })) << c.script;
        EXPECT_EQ(*status, c.status) << c.script;
        // A second endStatus after the status has been read gives nothing, so each status is
        // handed out only once.
        EXPECT_EQ(launcher.endStatus(*process), std::nullopt) << "told once";
    }
    EXPECT_FALSE(launcher.startWatched({"no-such-program-orvo"}));
    // Every watched child, including any from the failed start, must end up reaped by the watcher
    // threads.
    EXPECT_TRUE(test::waitUntil([] { return ::waitpid(-1, nullptr, WNOHANG) == -1; })) << "all collected";
}

TEST(LinuxProcessLauncher, AWatchedProcessLetGoIsStillCollectedWhenItEnds) {
    LinuxProcessLauncher launcher;
    auto process = launcher.startWatched({"sh", "-c", "sleep 0.3"});
    ASSERT_TRUE(process);
    EXPECT_EQ(launcher.endStatus(*process), std::nullopt) << "still running";
    // Let go while still running, the process must still be reaped by its watching thread, and
    // afterwards it has no status to give.
    launcher.stopWatching(*process);
    std::string entry = "/proc/" + std::to_string(process->id);
    EXPECT_TRUE(test::waitUntil([&] { return !exists(entry); })) << "gone entirely, not a zombie";
    EXPECT_EQ(launcher.endStatus(*process), std::nullopt);
}

TEST(LinuxProcessLauncher, OnlyTheStandardDescriptorsArePassedOnAndInputIsEmpty) {
    LinuxProcessLauncher launcher;
    test::TempDir dir;
    // Descriptor 77 is a copy of /dev/null that is not close-on-exec. The child lists its own
    // descriptors and then reads where descriptor 0 points.
    int leaked = ::open("/dev/null", O_RDONLY);  // not close-on-exec
    ASSERT_GE(leaked, 0);
    ASSERT_EQ(::dup2(leaked, 77), 77);
    std::string out = dir.path() + "fds";
    for (bool detached : {false, true}) {
        std::vector<std::string> argv {"sh", "-c", "ls /proc/$$/fd > \"$1\"; readlink /proc/$$/fd/0 >> \"$1\"", "sh", out};
        if (detached) {
            ASSERT_TRUE(launcher.startDetached(argv));
            // A detached process has no handle to wait for, so the test waits until the appended
            // readlink line, "/dev/null", appears in the file.
            ASSERT_TRUE(test::waitUntil([&] { return dir.read("fds").find("/dev/null") != std::string::npos; }));
        } else {
            auto process = launcher.start(argv);
            ASSERT_TRUE(process);
            ASSERT_TRUE(launcher.waitForEnd(*process, 5000));
        }
        std::string listing = dir.read("fds");
        // "77" missing from the listing shows that the inherited descriptor was closed.
        // "/dev/null" present shows that standard input was empty.
        EXPECT_EQ(listing.find("77"), std::string::npos) << listing;
        EXPECT_NE(listing.find("/dev/null"), std::string::npos) << listing;
        ::unlink(out.c_str());
    }
    ::close(77);
    ::close(leaked);
}

}  // namespace
}  // namespace orvo
