/*
 * Drops one reference and deletes the object with the last.
 */
#include "engine/Ref.h"

namespace quib {

void RefCounted::release() const {
    if (--m_references == 0)
        delete this;
}

} // namespace quib
