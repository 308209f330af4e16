/*
 * Hands links and mail addresses to SDL to open and ignores other calls; a failure is reported and
 * goes no further.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/Text.h"

#include <SDL.h>
#include <string>

namespace quib {

void DesktopHost::call(const HostCall& call) {
    if (call.method != "openURL" && call.method != "openMAIL")
        return;
    std::string link(call.text.value_or(""));
    if (call.method == "openMAIL" && !link.starts_with("mailto:"))
        link.insert(0, "mailto:");
    if (SDL_OpenURL(link.c_str()) != 0)
        report(link, SDL_GetError());
}

} // namespace quib
