/*
 * Runs shell commands as child processes and builds a private X server on top of one. The child
 * reports through a single pipe: first its process id, then, from the server, the display number,
 * which is put into the environment of client commands. Pixels come from the file that the server
 * keeps in the temporary folder.
 */
#include "VirtualDesktop.h"

#include "support/Shell.h"

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <utility>

namespace quib {

// exec keeps the shell's process id, so the echoed number is also the command's. m_output is
// declared before m_id because readNumber() reads from it.
Process::Process(const std::string& command)
    : m_output(popen(("echo $$; exec " + command).c_str(), "r")), m_id(readNumber()) {}

Process::~Process() {
    if (!m_output)
        return;
    // pclose() blocks until the child ends, so the signal has to come first.
    kill(m_id, SIGTERM);
    wait();
}

int Process::readNumber() {
    int number = 0;
    if (!m_output || std::fscanf(m_output, "%d", &number) != 1)
        throw std::runtime_error("a program did not start");
    return number;
}

bool Process::isRunning() const {
    siginfo_t end{};
    // WNOWAIT leaves the exit status for wait() to collect, and a zero si_pid means that the child
    // has not ended yet.
    return waitid(P_PID, m_id, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
}

int Process::wait() {
    // The null left behind tells the destructor that there is nothing to end.
    const int status = pclose(std::exchange(m_output, nullptr));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The members are built in the order of their declaration: the server needs the folder's path, and
// the display number comes from the server.
VirtualDesktop::VirtualDesktop(int width, int height)
    : m_width(width), m_height(height),
      m_server("Xvfb -displayfd 1 -noreset -nolisten tcp -nocursor -fbdir " + m_folder.path() +
               " -screen 0 " + std::to_string(width) + 'x' + std::to_string(height) +
               "x24 2>/dev/null"),
      m_display(m_server.readNumber()) {}

std::string VirtualDesktop::environment() const {
    return "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" + std::to_string(m_display) + ' ';
}

bool VirtualDesktop::xdotool(const std::string& arguments) const {
    return runShell(environment() + "xdotool " + arguments).status == 0;
}

Image VirtualDesktop::picture() const {
    // The dump ends with the pixels: blue, green, red and a spare byte.
    const std::string dump = m_folder.read("Xvfb_screen0");
    const auto* end = reinterpret_cast<const Image::Texel*>(dump.data() + dump.size());
    Image image(m_width, m_height);
    // Counting back from the end skips a header of any length. The file's blue lands in r, so r
    // and b change places.
    std::transform(end - std::ptrdiff_t{m_width} * m_height, end, image.row(0),
                   [](Image::Texel bgr) {
                       return Image::Texel{bgr.b, bgr.g, bgr.r, 255};
                   });
    return image;
}

} // namespace quib
