/*
 * Drives the quibtosk-playtest program through the shell with scripts of one command a line, and
 * judges it by the lines it answers. One test compares the last answers of whole runs, the other
 * matches answers to commands by position.
 */
#include "engine/Image.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string tapAt(const std::string& point, int frames) {
    return "down 0 " + point + "\nup 0 " + point + "\nframes " + std::to_string(frames) + '\n';
}

const std::string toFirstScreen = "frames 500\n";
// The points are pixels of the default surface, 960 by 640, so another size would make these taps
// miss.
const std::string toFreeGame =
    toFirstScreen + tapAt("700 350", 40) + tapAt("480 149", 200) + tapAt("480 400", 900);

TEST(PlaytestToolTest, TheSameSeedGivesTheSameAnswersDrawnOrNot) {
    const TemporaryFolder folder;
    const auto lastAnswer = [](const char* seed, const std::string& commands) {
        const ShellResult result =
            runShell(std::string("quibtosk-playtest --seed ") + seed, commands);
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.errors, ElementsAre());
        return result.output.back();
    };
    const std::string plain = lastAnswer("7", toFreeGame + "frames 3\nmatch\n");
    EXPECT_THAT(plain, StartsWith(R"({"match":{"state":3,"type":2,)"));
    // Equal only if `time 3` moves the match on just as `frames 3` does and the shot leaves it
    // untouched.
    EXPECT_EQ(lastAnswer("7", toFreeGame + "time 3\nshot " + folder.path("a.png") + "\nmatch\n"),
              plain);
    EXPECT_NE(lastAnswer("8", toFreeGame + "frames 3\nmatch\n"), plain);
    EXPECT_EQ(Image::measure(folder.read("a.png")), Vec2(960, 640));
}

TEST(PlaytestToolTest, ABadCommandAnswersAnErrorAndChangesNothing) {
    const std::string bad = "\njump\nframes\nframes -1\nframes 9 nan\nframes 9 0.1 x\ndown 0 1\n"
                            "key home\nshot no/such/folder.png\nshot /dev/full\ntime 0\n\xff\n";
    const std::vector<std::string> answers =
        runShell("quibtosk-playtest", "frames 9\nscene\n" + bad + "scene\n").output;
    // One answer a command: `frames`, two `scene` and the 12 lines of `bad`, the empty first one
    // included, make 15. The indexing below relies on it.
    ASSERT_EQ(std::ssize(answers), 3 + std::ranges::count(bad, '\n'));
    EXPECT_THAT(answers[1], HasSubstr(R"("name":"logo.jpg")"));
    EXPECT_EQ(answers.back(), answers[1]);
    for (std::size_t i = 2; i + 1 < answers.size(); ++i)
        EXPECT_THAT(answers[i], StartsWith(R"({"error":)"));
}

} // namespace
} // namespace quib
