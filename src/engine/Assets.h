#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quib {

class Host;

/// The folder of the game's files, and the record of those that could not be loaded.
class Assets {
public:
    /// An empty `folder` stands for the default one.
    Assets(std::string folder, Host& host);

    /// "assets", beside the running program.
    static std::string defaultFolder();

    /// Hands a file's bytes to `parse`. Where reading fails or `parse` throws
    /// `std::runtime_error`, the file is reported and the result is false.
    template <class Parse>
    bool load(std::string_view fileName, Parse parse) {
        try {
            parse(read(fileName));
            return true;
        } catch (const std::runtime_error& error) {
            reportMissing(fileName, error.what());
            return false;
        }
    }

    /// Once for each name: tells the host, and writes a line unless `reason` is empty.
    void reportMissing(std::string_view name, std::string_view reason);

private:
    std::string read(std::string_view fileName) const;

    std::string m_folder;
    Host& m_host;
    std::set<std::string, std::less<>> m_missing;
};

} // namespace quib
