#pragma once

#include "engine/Host.h"

namespace quib {

/// Opens links and mail in the user's own programs. It has no ads and reports nothing to anyone.
class DesktopHost final : public Host {
public:
    void call(const HostCall& call) override;
};

} // namespace quib
