/*
 * Checks what the store leaves on disk: after normal flushes, damaged input, failed writes, a
 * killed process and two processes writing at once. Tests read the file itself or open a second
 * Storage on it, since the one that wrote it would answer from memory. The last test relies on
 * wholeFlush and valueOfWholeFlush to tell a complete file from a torn or mixed one.
 */
#include "engine/Storage.h"

#include "engine/Files.h"
#include "engine/Text.h"
#include "support/ErrorLines.h"
#include "support/TemporaryFolder.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <set>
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

    // With the file gone, a flush that wrote anything would bring it back. Setting the value it
    // already has must not count as a change.
    std::filesystem::remove(folder.path("save"));
    storage.setInteger("coins", -7);
    storage.flush();
    EXPECT_FALSE(folder.has("save"));
}

TEST(StorageTest, SkipsDamagedLinesAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    // Only the first and last lines survive: a carriage return and a missing final newline are
    // tolerated. The others have a number too large for an int, no name, no '=' and a second '='.
    const std::string damaged = "a=1\r\nb=99999999999\n=3\n\xff\xfe\nc=2=3\nd=4";
    ErrorLines errors;
    const Storage storage(folder.write("save", damaged));
    EXPECT_EQ(errors.take().size(), 1u);
    EXPECT_EQ(storage.getInteger("b", -1), -1);
    // Nobody called flush, so opening the store has already written the cleaned file and set the
    // damaged one aside.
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
    // Nothing was set since the failures, so the value must still count as unsaved for this flush
    // to write it.
    storage.flush();
    EXPECT_EQ(folder.read("later/save"), "a=1\n");
}

TEST(StorageTest, AFileThatCannotBeReadIsNeverReplaced) {
    const TemporaryFolder folder;
    // The link points to itself, so opening it fails. If a flush put a new file in its place, it
    // would no longer be a link.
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
            // The child never leaves this loop, so it cannot run on into the checks below; only
            // the signal ends it.
            for (int value = 2;; ++value)
                storeEverywhere(value);
        }
        // The wait grows from 5 to 37.3 milliseconds, so that the kill hits different moments of a
        // flush.
        usleep(5000 + 1700 * round);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone before the file is read, and clears up the dead
        // process.
        waitpid(writer, nullptr, 0);

        const Storage storage(folder.path("save"));
        // Old or new values are both fine, but a mixture is not. A missing key gives -1 and fails
        // as well.
        for (int key = 0; key < keys; ++key)
            ASSERT_EQ(storage.getInteger(std::to_string(key), -1), storage.getInteger("0"));
    }
}

/// What a flush of the keys 0 to `keys` - 1, all set to `value`, writes: sorted by name.
std::string wholeFlush(int keys, int value) {
    // The set sorts names as text, so "10" comes before "2".
    std::set<std::string> names;
    for (int key = 0; key < keys; ++key)
        names.insert(std::to_string(key));
    std::string text;
    for (const std::string& name : names)
        text += name + '=' + std::to_string(value) + '\n';
    return text;
}

/// Nothing unless the text is one whole flush.
std::optional<int> valueOfWholeFlush(std::string_view text, int keys) {
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    // The value is taken from the first line alone, and the comparison then proves the rest:
    // "0=4\n1=5\n" gives 4 but differs from the whole flush of 4.
    const auto value = parseNumber<int>(firstLine.substr(firstLine.find('=') + 1));
    return value && text == wholeFlush(keys, *value) ? value : std::nullopt;
}

TEST(StorageTest, TwoGamesFlushingOneStoreAtOnceLeaveItWholeAndTidy) {
    constexpr int keys = 200;
    constexpr int flushes = 300;
    const TemporaryFolder folder;
    // One game stores even values, the other odd ones, and every flush changes them all.
    const auto flushAgainAndAgain = [&](int game) {
        Storage storage(folder.path("save"));
        for (int flush = 0; flush < flushes; ++flush) {
            for (int key = 0; key < keys; ++key)
                storage.setInteger(std::to_string(key), 2 * flush + game);
            storage.flush();
        }
    };
    // The reader below starts at once, so a whole file must exist before the first flush.
    folder.write("save", wholeFlush(keys, -1));

    ErrorLines errors; // before the fork, so that it also catches the games' lines
    std::vector<pid_t> games;
    for (const int game : {0, 1}) {
        games.push_back(fork());
        ASSERT_NE(games.back(), -1);
        if (games.back() == 0) {
            flushAgainAndAgain(game);
            // Leaves without running destructors, which in the child would otherwise act on the
            // folder the parent still uses.
            _exit(0);
        }
    }
    int reads = 0;
    int brokenReads = 0;
    for (int playing = 2; playing > 0;) {
        brokenReads += valueOfWholeFlush(readFile(folder.path("save")), keys) ? 0 : 1;
        ++reads;
        for (pid_t& game : games) {
            int status = 0;
            // WNOHANG lets the reading go on while the games play. A finished game is set to 0 and
            // skipped, because waitpid takes 0 to mean any child of the group.
            if (game > 0 && waitpid(game, &status, WNOHANG) == game) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                game = 0;
                --playing;
            }
        }
    }
    EXPECT_EQ(brokenReads, 0) << "of " << reads;
    EXPECT_THAT(errors.take(), testing::IsEmpty());
    // Whichever game flushed last.
    EXPECT_THAT(valueOfWholeFlush(folder.read("save"), keys),
                testing::Optional(testing::Ge(2 * flushes - 2)));

    std::vector<std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        files.push_back(file.path().filename());
    // Neither a temporary file nor a "save.bad" may be left behind.
    EXPECT_THAT(files, testing::ElementsAre("save"));
}

} // namespace
} // namespace quib
