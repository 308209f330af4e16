/*
 * Holds integers by key in memory and saves them as lines of key=value. The constructor loads the
 * file, setInteger() notes whether anything changed, and flush() writes only then. The loaded text
 * is kept so that a damaged file can be copied aside before it is replaced.
 */
#include "engine/Storage.h"

#include "engine/Files.h"
#include "engine/Text.h"

#include <system_error>
#include <utility>

namespace quib {

Storage::Storage(std::string path) : m_path(std::move(path)) {
    if (!m_path.empty())
        load();
}

std::optional<int> Storage::find(std::string_view key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

int Storage::getInteger(std::string_view key, int fallback) const {
    return find(key).value_or(fallback);
}

bool Storage::getBool(std::string_view key, bool fallback) const {
    return getInteger(key, fallback ? 1 : 0) != 0;
}

void Storage::setInteger(std::string_view key, int value) {
    const auto [entry, added] = m_values.try_emplace(std::string(key), value);
    // Storing the value a key already has does not count as a change.
    m_changed |= added || std::exchange(entry->second, value) != value;
}

void Storage::flush() {
    if (!m_changed || m_path.empty() || m_unreadable)
        return;

    std::string text;
    for (const auto& [key, value] : m_values)
        text += key + '=' + std::to_string(value) + '\n';
    try {
        // The copy goes first: if it fails, the exception leaves the old file alone and the copy
        // is still owed.
        if (m_copyOwed)
            replaceFile(m_path + ".bad", m_loadedText);
        m_copyOwed = false;
        replaceFile(m_path, text);
        m_changed = false;
        m_failureReported = false;
    } catch (const std::system_error& error) {
        // One line per series of failures. m_changed stays set, so the next flush() tries again.
        if (!std::exchange(m_failureReported, true))
            report(m_path, std::string("cannot be saved: ") + error.what());
    }
}

void Storage::keepDamagedCopy(std::string_view reason) {
    if (m_loadedText.empty() || std::exchange(m_damaged, true))
        return;
    report(m_path, std::string(reason) + "; the old file is kept as " + m_path + ".bad");
    m_copyOwed = true;
    m_changed = true;
}

void Storage::load() {
    try {
        m_loadedText = readFile(m_path);
    } catch (const std::system_error& error) {
        // A missing file is simply a fresh start. After other errors flush() writes nothing, so
        // the existing file is not overwritten.
        m_unreadable = error.code() != std::errc::no_such_file_or_directory;
        if (m_unreadable)
            report(m_path, std::string(error.what()) + "; progress will not be saved");
    }
    if (!parse(m_loadedText)) {
        keepDamagedCopy("damaged lines are skipped");
        flush();
    }
}

bool Storage::parse(std::string_view text) {
    // Some editors put a byte-order mark before the first key; it is no part of the key.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    bool whole = true;
    for (std::string_view line : split(text, '\n')) {
        const std::vector<std::string_view> fields = split(trim(line), '=');
        // "level=3" is taken, while "level=3=4" and "=3" are skipped and make the result false.
        // Blank lines are fine, and the last of repeated keys wins.
        const auto value = fields.size() == 2 ? parseNumber<int>(fields[1]) : std::nullopt;
        if (value && !fields[0].empty())
            m_values.insert_or_assign(std::string(fields[0]), *value);
        else if (!trim(line).empty())
            whole = false;
    }
    return whole;
}

} // namespace quib
