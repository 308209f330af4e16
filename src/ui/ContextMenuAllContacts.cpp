/*
 * Builds a centred row of contact buttons from one table, and opens the link behind a chosen
 * option. The constructor asks the edition which entries to show, and each button reports its
 * option to the owner through an OwnerCallback. Following the link is a separate step, left to
 * whoever receives the report.
 */
#include "ui/ContextMenuAllContacts.h"

#include "bridge/HostCalls.h"
#include "core/GameState.h"
#include "ui/OwnerCallback.h"
#include "ui/UiLayout.h"

#include <algorithm>

namespace quib {
namespace {

constexpr Vec2 rowCentre{479, 603};
constexpr float spacing = 100;

// The link is a pointer to member, so the table can be constant while the edition's own values are
// read at run time.
struct Contact {
    contactOption option;
    std::string_view normal;
    std::string_view pressed;
    ContactLink deployOptions::*link; ///< Null for the one that every edition has.
};

/// From left to right.
constexpr std::array<Contact, 6> contacts{{
    {contactOption::info, "cntSmallInfo.png", "cntSmallPressedInfo.png", nullptr},
    {contactOption::rate, "cntSmallRate.png", "cntSmallPressedRate.png", &deployOptions::rate},
    {contactOption::mail, "cntSmallMail.png", "cntSmallPressedMail.png", &deployOptions::mail},
    {contactOption::firstSocialPage, "cntSmallFb.png", "cntSmallPressedFb.png",
     &deployOptions::social},
    {contactOption::secondSocialPage, "cntSmallTw.png", "cntSmallPressedTw.png",
     &deployOptions::secondSocial},
    {contactOption::moreGames, "cntSmallMore.png", "cntSmallPressedMore.png",
     &deployOptions::moreGames},
}};

// The entry must have a link: applying the null pointer of `info` would be undefined, so callers
// test it first.
const ContactLink& linkOf(const Contact& contact) {
    return GameState::GetInstance()->edition().*contact.link;
}

bool isOffered(const Contact& contact) {
    return !contact.link || linkOf(contact).shown;
}

} // namespace

ContextMenuAllContacts::ContextMenuAllContacts(Node& owner,
                                               std::function<void(contactOption)> onChosen) {
    const UiLayout layout;
    const OwnerCallback<contactOption> report(owner, std::move(onChosen));
    // `info` is offered in every edition, so the count is at least one. With all six there are 5
    // gaps and the row runs from 479 - 250 = 229 to 729; a single button stands at 479.
    const auto gaps = static_cast<float>(std::ranges::count_if(contacts, isOffered) - 1);
    Vec2 place{rowCentre.x - gaps * spacing / 2, rowCentre.y};
    for (const Contact& contact : contacts) {
        if (!isOffered(contact))
            continue;
        // The option and the report are captured by value, since the button outlives this
        // constructor's locals.
        addAt<Button>(*this, layout.uniform({place}), contact.normal, contact.pressed,
                      [report, option = contact.option] { report(option); });
        // Reached only for offered entries, so a hidden one leaves no hole in the row.
        place.x += spacing;
    }
}

void openContactLink(contactOption option) {
    // The search result is used unchecked, so every contactOption needs a row in the table.
    const Contact& contact = *std::ranges::find(contacts, option, &Contact::option);
    if (!contact.link)
        return;
    if (option == contactOption::rate)
        GameState::GetInstance()->setRatePageVisited();
    if (option == contactOption::mail)
        openMAIL_tonk_2(linkOf(contact).address);
    else
        openURL_tonk_2(linkOf(contact).address);
}

} // namespace quib
