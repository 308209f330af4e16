#pragma once

#include "engine/Menu.h"

namespace quib {

enum class contactOption { mail, rate, info, moreGames, firstSocialPage, secondSocialPage };

/// The row of contact buttons that the edition offers. It answers while it is in the scene.
class ContextMenuAllContacts final : public Menu {
public:
    /// `onChosen` arrives at `owner`'s next action step.
    ContextMenuAllContacts(Node& owner, std::function<void(contactOption)> onChosen);
};

/// Has the host open the option's mail or page, and notes a visit to the rate page. It makes no
/// sound, and `info` has no link.
void openContactLink(contactOption option);

} // namespace quib
