/*
 * Keeps the lists of input handlers and passes touches and keys along them. Each touch goes to the
 * targeted handlers first, in order of priority; the touches that none of them swallowed are
 * gathered and go to the multi-touch handlers together. A targeted handler claims a touch by its
 * answer when the touch begins, and its entry keeps the id until the touch ends or is cancelled.
 * Handlers may come and go during a call, so the loops walk copies and check the live lists before
 * each turn.
 */
#include "engine/Input.h"

#include "engine/Engine.h"

#include <algorithm>

namespace quib {
namespace {

template <class Handler>
void setRegistered(std::vector<Handler*>& handlers, Handler* handler, bool registered) {
    if (!registered)
        std::erase(handlers, handler);
    else if (std::ranges::count(handlers, handler) == 0)
        handlers.push_back(handler);
}

/// Visits those of the present handlers that are still registered when their turn comes.
template <class Handler, class Visit>
void forEachRegistered(const std::vector<Handler*>& handlers, Visit visit) {
    for (Handler* handler : std::vector(handlers))
        if (std::ranges::count(handlers, handler) > 0)
            visit(*handler);
}

} // namespace

void TargetedTouchHandler::startTargetedTouches(int priority, bool swallows) {
    InputDispatcher& input = Engine::get().input();
    // A second registration changes nothing: priority, swallowing and claims stay.
    if (input.find(this))
        return;
    // The first place among equals: a new 5 goes into 0, 5, 5 at index 1.
    const auto place = std::ranges::lower_bound(input.m_targeted, priority, {},
                                                &InputDispatcher::Targeted::priority);
    input.m_targeted.insert(place, {this, priority, swallows, {}});
}

void TargetedTouchHandler::stopTargetedTouches() {
    std::erase_if(Engine::get().input().m_targeted,
                  [this](const auto& entry) { return entry.handler == this; });
}

void MultiTouchHandler::setMultiTouchEnabled(bool enabled) {
    setRegistered(Engine::get().input().m_multiTouch, this, enabled);
}

void KeyHandler::setKeysEnabled(bool enabled) {
    setRegistered(Engine::get().input().m_keys, this, enabled);
}

void InputDispatcher::touch(TouchPhase phase, std::span<const Touch> touches) {
    std::vector<Touch> left;
    for (const Touch& each : touches)
        if (!dispatchTargeted(phase, each))
            left.push_back(each);
    if (left.empty())
        return;

    forEachRegistered(m_multiTouch, [&](MultiTouchHandler& handler) {
        if (phase == TouchPhase::began)
            handler.ccTouchesBegan(left);
        else if (phase == TouchPhase::moved)
            handler.ccTouchesMoved(left);
        else
            handler.ccTouchesEnded(left);
    });
}

void InputDispatcher::key(Key key) {
    forEachRegistered(m_keys, [key](KeyHandler& handler) {
        if (key == Key::back)
            handler.keyBackClicked();
        else
            handler.keyMenuClicked();
    });
}

InputDispatcher::Targeted* InputDispatcher::find(const TargetedTouchHandler* handler) {
    const auto found = std::ranges::find(m_targeted, handler, &Targeted::handler);
    return found == m_targeted.end() ? nullptr : &*found;
}

bool InputDispatcher::dispatchTargeted(TouchPhase phase, const Touch& touch) {
    // The copy's claims may be out of date, so `offer` and `follow` look up the live entry.
    for (const Targeted& entry : std::vector(m_targeted)) {
        if (!find(entry.handler))
            continue;
        const bool taken = phase == TouchPhase::began ? offer(entry.handler, touch)
                                                      : follow(entry.handler, phase, touch);
        if (taken && entry.swallows)
            return true;
    }
    // Also reached when handlers took the touch without swallowing it.
    return false;
}

bool InputDispatcher::offer(TargetedTouchHandler* handler, const Touch& touch) {
    if (!handler->ccTouchBegan(touch))
        return false;
    // Looked up only after the call, since the handler may have removed itself, and a changed list
    // moves its entries.
    if (Targeted* entry = find(handler))
        entry->claimed.push_back(touch.id);
    return true;
}

bool InputDispatcher::follow(TargetedTouchHandler* handler, TouchPhase phase, const Touch& touch) {
    // Not null here: `dispatchTargeted` has just found the entry.
    std::vector<int>& claimed = find(handler)->claimed;
    if (std::ranges::count(claimed, touch.id) == 0)
        return false;
    if (phase == TouchPhase::moved) {
        handler->ccTouchMoved(touch);
        return true;
    }
    // Done before the call, because the handler may remove itself, which would leave `claimed`
    // dangling.
    std::erase(claimed, touch.id);
    if (phase == TouchPhase::ended)
        handler->ccTouchEnded(touch);
    else
        handler->ccTouchCancelled(touch);
    return true;
}

} // namespace quib
