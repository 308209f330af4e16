#pragma once

#include "ui/UIDialog.h"

namespace quib {

/// In coins.
int paddlePrice(int paddle);

/// What to ask about a locked paddle, by whether the balance covers its price.
dialogOptions unlockDialogFor(int paddle);

/// Pays for a paddle and unlocks it; false, and nothing changes, if the coins do not suffice.
///
/// The unlock reaches the disk with the next flush, so give the paddle to its player right away.
bool buyPaddle(int paddle);

} // namespace quib
