#include "engine/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace quib {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

void check(bool succeeded) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

File openFile(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    check(file != nullptr);
    return file;
}

/// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) { check(descriptor >= 0); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    /// A write that the system delayed can still fail here.
    void close() { check(::close(std::exchange(m_descriptor, -1)) == 0); }

private:
    int m_descriptor;
};

/// A file of its own in the folder of the file that it is to replace: two games may flush one
/// store at once, and each must rename only what it wrote itself. It is removed unless it was
/// moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& path) : m_name(path), m_file(create(m_name)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_moved)
            unlink(m_name.c_str());
    }

    const std::string& name() const { return m_name; }

    void writeAndSync(std::string_view contents) {
        while (!contents.empty()) {
            const ssize_t written = ::write(m_file.get(), contents.data(), contents.size());
            if (written < 0 && errno == EINTR)
                continue;
            check(written > 0);
            contents.remove_prefix(static_cast<std::size_t>(written));
        }
        check(fsync(m_file.get()) == 0);
        m_file.close();
    }

    void moveTo(const std::string& path) {
        check(std::rename(m_name.c_str(), path.c_str()) == 0);
        m_moved = true;
    }

private:
    /// Appends a suffix to `name` that no live flush uses. A name is taken only by what a killed
    /// game left behind, or by a game on another machine that shares the folder: then the next
    /// one is tried. The mode is `fopen`'s, 0666 less the umask, so that the store keeps the
    /// permissions that any other file of the player gets.
    static Descriptor create(std::string& name) {
        static std::atomic<unsigned> count{0};
        constexpr int attempts = 100;
        const std::string prefix = name + '.' + std::to_string(getpid()) + '-';
        for (int attempt = 1;; ++attempt) {
            name = prefix + std::to_string(count++) + ".tmp";
            const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file >= 0 || errno != EEXIST || attempt == attempts)
                return Descriptor(file);
        }
    }

    std::string m_name;
    Descriptor m_file;
    bool m_moved = false;
};

/// A rename is only an entry in the folder: without this, a power cut may bring the old back.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const Descriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: a file system that cannot sync a folder, and has nothing to lose by it.
    check(fsync(descriptor.get()) == 0 || errno == EINVAL);
}

} // namespace

std::string readFile(const std::string& path) {
    const File file = openFile(path, "rb");
    struct stat status {};
    check(fstat(fileno(file.get()), &status) == 0);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, std::generic_category());

    std::string contents(static_cast<std::size_t>(status.st_size), '\0');
    contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
    check(std::ferror(file.get()) == 0);
    return contents;
}

void replaceFile(const std::string& path, std::string_view contents) {
    TemporaryFile temporary(path);
    temporary.writeAndSync(contents);
    if (readFile(temporary.name()) != contents)
        throw std::system_error(EIO, std::generic_category());
    temporary.moveTo(path);
    syncFolderOf(path);
}

} // namespace quib
