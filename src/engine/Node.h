#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace quib {

class Painter;

/// A member of the scene tree: a place, a look, children, and the actions that run on it.
///
/// A child's position counts from its parent's lower-left corner. Angles are degrees, clockwise.
/// A plain node draws nothing, and so also serves as a sprite batch.
class Node : public RefCounted {
public:
    static constexpr int noTag = -1;

    Node();
    ~Node() override;

    // Place.
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPositionX(float x) { m_position.x = x; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = Vec2(scale); }
    void setScaleX(float x) { m_scale.x = x; }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    /// Leans the content's upright lines to the right, about the anchor and before scaling.
    void setSkewX(float degrees);
    /// The point that stands at `position`, as a fraction of the content size.
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Vec2 contentSize() const { return m_contentSize; }
    void setContentSize(Vec2 size) { m_contentSize = size; }

    Transform toParent() const;
    Transform toSurface() const;
    /// The upright box around the content, in surface pixels.
    Rect surfaceBox() const { return toSurface().bounds({{}, m_contentSize}); }

    // Look. Opacity and tint do not pass to children, but for labels' letters and buttons'
    // pictures.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Neither this node nor an ancestor is hidden.
    bool isShown() const;
    int opacity() const { return m_opacity; }
    /// Cut to a whole number from 0 to 255.
    virtual void setOpacity(float opacity);
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }

    // Tree. Siblings draw by z-order, then by arrival; a negative z-order draws behind the parent.
    /// Takes `child` from its present parent, if it has one.
    void addChild(const Ref<Node>& child, int zOrder = 0, int tag = noTag);
    /// Makes a child. The result lives until it is removed or this node goes.
    template <class T, class... Arguments>
    T* add(int zOrder, Arguments&&... arguments) {
        const Ref<T> child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child, zOrder);
        return child.get();
    }
    /// Also stops the actions and scheduled calls of the whole subtree. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return m_parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    Node* childByTag(int tag) const;
    int zOrder() const { return m_zOrder; }
    /// Counts as arriving anew: the node goes in front of its equals.
    void setZOrder(int zOrder);
    /// Whether the node is in the running scene.
    bool isRunning() const { return m_running; }

    // Time. Nothing advances on a node that is paused or outside the running scene.
    /// The action starts at the next update. One action may run many times, on many nodes.
    void runAction(const Ref<Action>& action);
    /// Runs `steps` as a sequence.
    void runAction(std::initializer_list<Ref<Action>> steps) { runAction(act::sequence(steps)); }
    /// Runs a delay followed by a call-back, and returns that action for `stopAction`.
    Ref<Action> runAfter(float seconds, std::function<void()> callback);
    /// Harmless for an action that is null or not running here.
    void stopAction(const Ref<Action>& action);
    void stopAllActions();
    bool hasRunningActions() const { return m_actionCount > 0; }
    /// Calls `callback` with the elapsed seconds, every `interval` seconds and after that frame's
    /// actions. A node has one scheduled call: a second replaces the first.
    void schedule(float interval, std::function<void(float)> callback);
    void unschedule();
    /// Holds this node's actions and scheduled call, also later ones, but not its children's.
    void setPaused(bool paused) { m_paused = paused; }
    bool isPaused() const { return m_paused; }

    /// Paints what is visible of the subtree, in order.
    virtual void visit(Painter& painter, const Transform& parentToSurface) const;

    static int aliveCount();

protected:
    /// Called when the node joins the running scene, after its children have.
    virtual void onEnter() {}
    /// Called when the node leaves the running scene, before its children do.
    virtual void onExit() {}
    virtual void paint(Painter& /*painter*/, const Transform& /*toSurface*/) const {}

private:
    friend class Scheduler;
    friend class SceneStack;

    void enter();
    void exit();
    void cleanUp();
    void detach();
    std::vector<Ref<Node>>::iterator find(const Node* child);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    Vec2 m_position{0.0f};
    Vec2 m_scale{1.0f};
    Vec2 m_anchor{0.0f};
    Vec2 m_contentSize{0.0f};
    float m_rotation = 0;
    float m_lean = 0; // the tangent of the skew
    int m_zOrder = 0;
    int m_tag = noTag;
    int m_actionCount = 0;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_running = false;
    bool m_paused = false;
    bool m_scheduled = false;
};

/// The root of a tree that the scene stack can run.
using Scene = Node;

} // namespace quib
