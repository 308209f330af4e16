#pragma once

#include "engine/Image.h"
#include "support/TemporaryFolder.h"

#include <cstdio>

namespace quib {

/// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The next number that it writes.
    int readNumber();
    bool isRunning() const;
    /// Waits for its end. Gives the exit status, or -1 after a signal.
    int wait();

private:
    std::FILE* m_output;
    int m_id;
};

/// An X server without a screen, whose pixels can be read and whose mouse and keys can be worked.
class VirtualDesktop {
public:
    VirtualDesktop(int width, int height);

    /// The environment of a program that is to open its window here.
    std::string environment() const;
    /// Returns whether it succeeded.
    bool xdotool(const std::string& arguments) const;
    Image picture() const;

private:
    int m_width;
    int m_height;
    TemporaryFolder m_folder;
    Process m_server;
    int m_display;
};

} // namespace quib
