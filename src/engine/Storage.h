#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

/// The player's stored values: a text file of `key=value` lines, booleans as 0 and 1.
///
/// A file that exists and cannot be read is never overwritten.
class Storage {
public:
    /// With an empty path the values live in memory only.
    explicit Storage(std::string path);

    /// Nothing if the key has no line, or only one that did not parse.
    std::optional<int> find(std::string_view key) const;
    /// Whether no line at all was understood or set.
    bool empty() const { return m_values.empty(); }
    int getInteger(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    void setInteger(std::string_view key, int value);
    void setBool(std::string_view key, bool value) { setInteger(key, value ? 1 : 0); }

    /// Replaces the file in one step, if anything changed. A failure is tried again next time.
    void flush();

    /// To be called before the values are given up: if the file held anything, it is copied to
    /// `<file>.bad` before it is next written, and `reason` is reported.
    void keepDamagedCopy(std::string_view reason);

private:
    void load();
    /// Returns whether every line was understood.
    bool parse(std::string_view text);

    std::string m_path;
    std::map<std::string, int, std::less<>> m_values;
    std::string m_loadedText;
    bool m_changed = false;
    bool m_unreadable = false;
    bool m_damaged = false;
    bool m_copyOwed = false;
    bool m_failureReported = false;
};

} // namespace quib
