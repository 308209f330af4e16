/*
 * Makes a uniquely named folder in the system's temporary directory and removes it on destruction.
 * File names are resolved against that folder.
 */
#include "support/TemporaryFolder.h"

#include "engine/Assets.h"
#include "engine/Files.h"

#include <cstdlib>
#include <filesystem>

namespace quib {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "quibtosk-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `m_path` holds the real name afterwards.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category());
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::write(std::string_view fileName, std::string_view contents) const {
    replaceFile(path(fileName), contents);
    return path(fileName);
}

std::string TemporaryFolder::read(std::string_view fileName) const {
    return readFile(path(fileName));
}

bool TemporaryFolder::has(std::string_view fileName) const {
    return fs::exists(path(fileName));
}

void TemporaryFolder::linkAssets() const {
    // Creating a link fails where the name is taken, so link first and `write` the replacements
    // afterwards.
    for (const fs::directory_entry& file : fs::directory_iterator(Assets::defaultFolder()))
        fs::create_symlink(file.path(), m_path / file.path().filename());
}

} // namespace quib
