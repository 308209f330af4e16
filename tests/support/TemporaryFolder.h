#pragma once

#include <string>
#include <string_view>

namespace quib {

/// A folder for one test, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return m_path; }
    std::string path(std::string_view fileName) const {
        return m_path + '/' + std::string(fileName);
    }

    /// Returns the file's path. A link is replaced, not written through.
    std::string write(std::string_view fileName, std::string_view contents) const;
    std::string read(std::string_view fileName) const;
    bool has(std::string_view fileName) const;
    /// Fills the folder with links to the game's assets, for a test to replace some.
    void linkAssets() const;

private:
    std::string m_path;
};

} // namespace quib
