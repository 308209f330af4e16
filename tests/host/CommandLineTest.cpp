/*
 * Runs the two programs through the shell and checks their exit status and what they print, for
 * refused arguments and for plain requests for information.
 */
#include "support/Shell.h"

#include <gmock/gmock.h>

namespace quib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(CommandLineTest, AMistakeGetsOneLineAndAFailure) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"quibtosk --colour", "--colour"},
        {"quibtosk --size 1280", "WxH"},
        {"quibtosk --size 319x640", "WxH"},
        {"quibtosk --size 640x4097", "WxH"},
        {"quibtosk --size 640x480x2", "WxH"},
        {"quibtosk --assets nowhere", "nowhere"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER quibtosk --save s", "no display"},
        {"quibtosk-playtest --seed many", "--seed"},
        {"quibtosk-playtest --size 0x0", "WxH"},
    };
    for (const auto& [command, hint] : mistakes) {
        const ShellResult result = runShell(command);
        // The shell gives 127 for a program it cannot find and more than 128 for one killed by a
        // signal, so neither passes as a refusal.
        EXPECT_THAT(result.status, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(result.errors, ElementsAre(HasSubstr(hint))) << command;
    }
}

TEST(CommandLineTest, HelpAndVersionNeedNoDisplay) {
    // With `&&` a status of 0 vouches for both runs, and the last line of output comes from
    // `--version`.
    const ShellResult result = runShell("unset DISPLAY; quibtosk --help && quibtosk --version");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, Contains(HasSubstr("--fullscreen")));
    EXPECT_THAT(result.output.back(), testing::StartsWith("Quib Tosk 1."));
}

} // namespace
} // namespace quib
