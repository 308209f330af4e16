#include "engine/Storage.h"

#include "support/ErrorLines.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quib {
namespace {

TEST(StorageTest, WritesLinesOnlyWhenSomethingChanged) {
    const TemporaryFolder folder;
    Storage storage(folder.path("save"));
    storage.setInteger("coins", -7);
    storage.setBool("music", true);
    storage.flush();
    EXPECT_EQ(folder.read("save"), "coins=-7\nmusic=1\n");
    EXPECT_EQ(Storage(folder.path("save")).getInteger("coins"), -7);

    std::filesystem::remove(folder.path("save"));
    storage.setInteger("coins", -7);
    storage.flush();
    EXPECT_FALSE(folder.has("save"));
}

TEST(StorageTest, SkipsDamagedLinesAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const std::string damaged = "a=1\r\nb=99999999999\n=3\n\xff\xfe\nc=2=3\nd=4";
    ErrorLines errors;
    const Storage storage(folder.write("save", damaged));
    EXPECT_EQ(errors.take().size(), 1u);
    EXPECT_EQ(storage.getInteger("b", -1), -1);
    EXPECT_EQ(folder.read("save"), "a=1\nd=4\n");
    EXPECT_EQ(folder.read("save.bad"), damaged);
}

TEST(StorageTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    const TemporaryFolder folder;
    Storage storage(folder.path("later/save"));
    ErrorLines errors;
    storage.setInteger("a", 1);
    storage.flush();
    storage.flush();
    EXPECT_EQ(errors.take().size(), 1u);

    std::filesystem::create_directory(folder.path("later"));
    storage.flush();
    EXPECT_EQ(folder.read("later/save"), "a=1\n");
}

TEST(StorageTest, AFileThatCannotBeReadIsNeverReplaced) {
    const TemporaryFolder folder;
    std::filesystem::create_symlink("save", folder.path("save")); // unreadable even to root
    ErrorLines errors;
    Storage storage(folder.path("save"));
    storage.setInteger("a", 1);
    storage.flush();
    EXPECT_EQ(errors.take().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path("save")));
}

TEST(StorageTest, AProcessKilledWhileFlushingLeavesAWholeStore) {
    constexpr int keys = 2000;
    const TemporaryFolder folder;
    const auto storeEverywhere = [&](int value) {
        Storage storage(folder.path("save"));
        for (int key = 0; key < keys; ++key)
            storage.setInteger(std::to_string(key), value);
        storage.flush();
    };
    storeEverywhere(1);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            for (int value = 2;; ++value)
                storeEverywhere(value);
        }
        usleep(5000 + 1700 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Storage storage(folder.path("save"));
        for (int key = 0; key < keys; ++key)
            ASSERT_EQ(storage.getInteger(std::to_string(key), -1), storage.getInteger("0"));
    }
}

} // namespace
} // namespace quib
