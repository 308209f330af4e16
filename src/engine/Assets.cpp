/*
 * Resolves plain file names against one asset folder, reads the files whole, and keeps a set of
 * failed names so that repeated failures stay quiet.
 */
#include "engine/Assets.h"

#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Text.h"

#include <SDL.h>

namespace quib {

Assets::Assets(std::string folder, Host& host)
    : m_folder(folder.empty() ? defaultFolder() : std::move(folder)), m_host(host) {}

std::string Assets::defaultFolder() {
    char* base = SDL_GetBasePath();
    // SDL's path ends with a separator. Where it is null, the folder becomes "assets" relative to
    // the working directory.
    std::string folder = std::string(base ? base : "") + "assets";
    SDL_free(base);
    return folder;
}

void Assets::reportMissing(std::string_view name, std::string_view reason) {
    if (!m_missing.emplace(name).second)
        return;
    if (!reason.empty())
        report(name, reason);
    m_host.onResourceMissing(name);
}

std::string Assets::read(std::string_view fileName) const {
    // Sheets and fonts name their pictures; those must lie beside them.
    if (fileName.find('/') != std::string_view::npos)
        throw std::runtime_error("not a plain file name");
    return readFile(m_folder + '/' + std::string(fileName));
}

} // namespace quib
