/*
 * Runs a command line through `std::system` in a fresh temporary folder, whose files `in`, `out`
 * and `err` carry the three streams. The streams are read back and split into lines before the
 * folder goes.
 */
#include "support/Shell.h"

#include "engine/Text.h"
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace quib {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    // Text that ends in a newline splits into one empty piece too many: "a\nb\n" gives a, b and
    // "", and the last is dropped.
    const std::vector<std::string_view> lines = split(text, '\n');
    return {lines.begin(), lines.end() - (lines.back().empty() ? 1 : 0)};
}

} // namespace

std::string programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

ShellResult runShell(const std::string& command, const std::string& input) {
    const TemporaryFolder folder;
    folder.write("in", input);
    // The parentheses make the redirections cover the whole of a compound command such as `a; b`.
    const int status = std::system(("cd '" + folder.path() + "'; PATH='" + programFolder() +
                                    "':$PATH; (" + command + ") <in >out 2>err")
                                       .c_str());
    return {WEXITSTATUS(status), linesOf(folder.read("out")), linesOf(folder.read("err"))};
}

} // namespace quib
