#include "engine/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

void writeAndSync(const std::string& path, std::string_view contents) {
    const File file = openFile(path, "wb");
    check(std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size());
    check(std::fflush(file.get()) == 0);
    check(fsync(fileno(file.get())) == 0);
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
    const std::string temporary = path + ".tmp";
    try {
        writeAndSync(temporary, contents);
        if (readFile(temporary) != contents)
            throw std::system_error(EIO, std::generic_category());
        check(std::rename(temporary.c_str(), path.c_str()) == 0);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

} // namespace quib
