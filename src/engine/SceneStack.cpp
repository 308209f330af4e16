/*
 * Requests edit the wanted list alone, and applyChanges() brings the present list in line with it,
 * calling exit, cleanUp and enter.
 */
#include "engine/SceneStack.h"

#include <algorithm>

namespace quib {

void SceneStack::pop() {
    if (m_wanted.size() > 1)
        m_wanted.pop_back();
    else
        end();
}

void SceneStack::end() {
    m_ending = true;
}

void SceneStack::applyChanges() {
    if (m_ending)
        m_wanted.clear();
    m_ended = m_ending;
    if (std::ranges::equal(m_present, m_wanted, {}, &Ref<Scene>::get, &Ref<Scene>::get))
        return;

    if (Scene* leaving = running())
        leaving->exit();
    // Popped scenes go, top first, before the one beneath them enters again.
    while (running() && std::ranges::count(m_wanted, running(), &Ref<Scene>::get) == 0) {
        // Must come before pop_back(), which may drop the last reference to the scene.
        running()->cleanUp();
        m_present.pop_back();
    }
    m_present = m_wanted;
    if (Scene* entering = running())
        entering->enter();
}

} // namespace quib
