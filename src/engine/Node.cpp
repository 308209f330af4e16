/*
 * Keeps the tree of nodes: places each in its parent, draws it, and starts and stops it with the
 * running scene. A parent holds references to its children, sorted by z-order, while a child has a
 * plain pointer back, which `detach` and the destructor clear. Adding and removing both go through
 * `detach`, which ends the running state first; removal then also stops the actions and callbacks
 * of the whole subtree, whereas a move to another parent keeps them.
 */
#include "engine/Node.h"

#include "engine/Engine.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace quib {
namespace {

int aliveNodes = 0;

/// Where the x axis points after a clockwise turn. Exact for the split screen's quarter turns.
Vec2 turnedAxis(float degrees) {
    if (std::abs(degrees) == 90)
        return {0, degrees > 0 ? -1 : 1};
    const float radians = glm::radians(degrees);
    return {std::cos(radians), -std::sin(radians)};
}

} // namespace

Node::Node() {
    ++aliveNodes;
}

Node::~Node() {
    stopAllActions();
    unschedule();
    // Children that are referenced elsewhere outlive their parent.
    for (const Ref<Node>& child : m_children)
        child->m_parent = nullptr;
    --aliveNodes;
}

int Node::aliveCount() {
    return aliveNodes;
}

void Node::setSkewX(float degrees) {
    m_lean = std::tan(glm::radians(degrees));
}

Transform Node::toParent() const {
    const Vec2 axis = m_rotation == 0 ? Vec2(1, 0) : turnedAxis(m_rotation);
    const Vec2 across = axis * m_scale.x;
    // Up is the x axis turned left by 90 degrees; the skew then leans it along `across`.
    const Vec2 up = Vec2(-axis.y, axis.x) * m_scale.y + across * m_lean;
    const Vec2 pivot = m_anchor * m_contentSize;
    // Puts the anchor at the position: a 100 by 40 node with a centred anchor, at scale 2 and
    // (300, 200), has its corner at (200, 160).
    return {{across, up, m_position - across * pivot.x - up * pivot.y}};
}

Transform Node::toSurface() const {
    return m_parent ? m_parent->toSurface() * toParent() : toParent();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(float opacity) {
    // The comparison sends negative numbers and NaN to 0, so that they do not reach the cast.
    // Fractions are cut off: 0.5 gives 0 too.
    m_opacity = opacity > 0 ? static_cast<std::uint8_t>(std::min(opacity, opaque)) : 0;
}

void Node::addChild(const Ref<Node>& child, int zOrder, int tag) {
    child->detach();
    child->m_parent = this;
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    // Goes after its equals: a new 0 enters 0, 0, 1 at index 2.
    m_children.insert(std::ranges::upper_bound(m_children, zOrder, {}, &Node::m_zOrder), child);
    if (m_running)
        child->enter();
}

void Node::removeFromParent() {
    if (!m_parent)
        return;
    // The parent may hold the last reference, and `cleanUp` still needs the node.
    const Ref<Node> self = this;
    detach();
    cleanUp();
}

void Node::removeAllChildren() {
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (m_parent) {
        std::vector<Ref<Node>>& siblings = m_parent->m_children;
        const auto from = m_parent->find(this);
        // Searched while the node still has its old order, so that the list is sorted. Raising a
        // in a0, b0, c2 to 1 finds index 2 and gives b, a, c.
        const auto to = std::ranges::upper_bound(siblings, zOrder, {}, &Node::m_zOrder);
        if (to > from)
            std::rotate(from, from + 1, to);
        else
            std::rotate(to, from, from + 1);
    }
    m_zOrder = zOrder;
}

void Node::runAction(const Ref<Action>& action) {
    Engine::get().scheduler().run(*this, action);
}

Ref<Action> Node::runAfter(float seconds, std::function<void()> callback) {
    Ref<Action> action = act::sequence({act::delay(seconds), act::call(std::move(callback))});
    runAction(action);
    return action;
}

void Node::stopAction(const Ref<Action>& action) {
    // `stopAllActions` passes null to the same call, so a null action must not get through.
    if (action && hasRunningActions())
        Engine::get().scheduler().stop(*this, action.get());
}

void Node::stopAllActions() {
    if (hasRunningActions())
        Engine::get().scheduler().stop(*this, nullptr);
}

void Node::schedule(float interval, std::function<void(float)> callback) {
    unschedule();
    Engine::get().scheduler().schedule(*this, interval, std::move(callback));
}

void Node::unschedule() {
    if (m_scheduled)
        Engine::get().scheduler().unschedule(*this);
}

void Node::visit(Painter& painter, const Transform& parentToSurface) const {
    if (!m_visible)
        return;
    const Transform transform = parentToSurface * toParent();
    // The list is sorted, so the children below 0 come first and are drawn behind the node.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(painter, transform);
    // An opacity of 0 hides the node itself but not its children.
    if (m_opacity > 0)
        paint(painter, transform);
    for (; child != m_children.end(); ++child)
        (*child)->visit(painter, transform);
}

// Entering and leaving walk a copy of the children, because the hooks may add or remove some.

void Node::enter() {
    if (m_running)
        return;
    // Set before the hooks, so that `addChild` enters a child that one of them adds, which the
    // copied list lacks.
    m_running = true;
    // A hook may have moved a child elsewhere since the copy was made.
    for (const Ref<Node>& child : std::vector(m_children))
        if (child->m_parent == this)
            child->enter();
    onEnter();
}

void Node::exit() {
    if (!m_running)
        return;
    m_running = false;
    // The parent leaves before its children, the reverse of `enter`.
    onExit();
    for (const Ref<Node>& child : std::vector(m_children))
        if (child->m_parent == this)
            child->exit();
}

void Node::cleanUp() {
    stopAllActions();
    unschedule();
    for (const Ref<Node>& child : m_children)
        child->cleanUp();
}

void Node::detach() {
    const Ref<Node> self = this;
    exit();
    // Read after `exit`, whose hooks may have detached the node already.
    if (Node* parent = std::exchange(m_parent, nullptr))
        parent->m_children.erase(parent->find(this));
}

std::vector<Ref<Node>>::iterator Node::find(const Node* child) {
    return std::ranges::find(m_children, child, &Ref<Node>::get);
}

} // namespace quib
