/*
 * Turns a node's placement (anchors, pivot, offset, size, rotation, scale) into a rectangle and
 * matrices on demand. The setters write a field when it differs, then mark the geometry of the
 * node and its descendants dirty; changes that can alter the size also go to LayoutRebuilder.
 * Readers pass through EnsureGeometry, which brings the ancestors up to date first. Parent and
 * child pointers are caches too, filled from the engine's hierarchy on first use and dropped when
 * its notices arrive. The Drive methods write the same fields on behalf of layout and ask for no
 * new pass.
 */
#include "ui/RectTransform.h"

#include <cmath>
#include <string>

#include "errors/Error.h"
#include "ui/Canvas.h"
#include "ui/LayoutRebuilder.h"
#include "ui/UiBehaviour.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

using Detail::LayoutRebuilder;

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    auto& object = Engine::GameObject::Create(std::move(name), parent ? &parent->Owner() : nullptr);
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(const Engine::GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform::RectTransform() {
    if (Of(Owner()))
        throw InvalidOperationError("The object '" + Owner().Name() + "' has a RectTransform already");
    UiSystem::Current();  // every tree runs in the application's UI system
    if (RectTransform* parent = Parent()) parent->ChildrenChanged();
    // Children made before this node now hang below it.
    ParentOfChildrenChanged();
}

RectTransform::~RectTransform() {
    // Behaviours can outlive the node, so their back pointers are emptied rather than left
    // dangling.
    for (UiBehaviour* behaviour : _behaviours) behaviour->_rect = nullptr;
    // The layout queue must not keep a pointer to a destroyed node. TryCurrent, because the UI
    // system may be gone by now.
    if (_layoutQueued)
        if (UiSystem* system = UiSystem::TryCurrent()) system->Dequeue(*this);
    // A node with a dirty parent is in no valid child list, so there is nothing to invalidate and
    // no reason to look the parent up during destruction.
    if (_parent && !_parentDirty) _parent->ChildrenChanged();
    // Only when this component goes alone: with its object, the children are gone already.
    ParentOfChildrenChanged();
}

void RectTransform::ChildrenChanged() {
    _childrenDirty = true;
    LayoutRebuilder::MarkChildrenChanged(*this);
}

void RectTransform::ParentOfChildrenChanged() {
    // Walks the engine's objects, not Children(), which would set each child's parent to this node
    // again, even while it is being destroyed.
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
        if (RectTransform* child = Of(Owner().Child(i))) {
            child->_parent = nullptr;
            child->_parentDirty = true;
            child->_geometryDirty = false;  // so that the mark reaches its subtree
            child->MarkGeometryDirty();
        }
}

// Reports whether the value differed, so that writing the same value again dirties nothing and
// queues no layout.
bool RectTransform::SetIfChanged(Vector2& field, Vector2 value) {
    if (field == value) return false;
    field = value;
    return true;
}

RectTransform& RectTransform::SetAnchorMin(Vector2 anchor) {
    if (SetIfChanged(_anchorMin, anchor)) PlacementChanged(true);
    return *this;
}

RectTransform& RectTransform::SetAnchorMax(Vector2 anchor) {
    if (SetIfChanged(_anchorMax, anchor)) PlacementChanged(true);
    return *this;
}

RectTransform& RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    bool changed = SetIfChanged(_anchorMin, min);
    // The call stands left of the || so that it runs even when the first field changed; the other
    // way round, the short circuit would skip the write.
    changed = SetIfChanged(_anchorMax, max) || changed;
    if (changed) PlacementChanged(true);
    return *this;
}

RectTransform& RectTransform::SetPivot(Vector2 pivot) {
    // The pivot shifts the rectangle but keeps its size, so no layout is asked for. With pinned
    // anchors and a width of 100, going from pivot 0 to 1 moves the span from 0..100 to -100..0
    // around the same point.
    if (SetIfChanged(_pivot, pivot)) PlacementChanged(false);
    return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vector2 position) {
    if (SetIfChanged(_anchoredPosition, position)) PlacementChanged(false);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vector2 size) {
    if (SetIfChanged(_sizeDelta, size)) PlacementChanged(true);
    return *this;
}

RectTransform& RectTransform::SetRotation(float degrees) {
    if (_rotation != degrees) {
        _rotation = degrees;
        PlacementChanged(false);
    }
    return *this;
}

RectTransform& RectTransform::SetScale(Vector2 scale) {
    if (SetIfChanged(_scale, scale)) PlacementChanged(false);
    return *this;
}

// Raises one change for five fields. Pin({0, 1}, {10, -10}, {50, 20}) puts the top-left corner 10
// right of and 10 below the parent's top-left corner.
RectTransform& RectTransform::Pin(Vector2 anchorAndPivot, Vector2 position, Vector2 size) {
    bool resized = SetIfChanged(_anchorMin, anchorAndPivot);
    resized = SetIfChanged(_anchorMax, anchorAndPivot) || resized;
    resized = SetIfChanged(_sizeDelta, size) || resized;
    bool moved = SetIfChanged(_pivot, anchorAndPivot);
    moved = SetIfChanged(_anchoredPosition, position) || moved;
    if (resized || moved) PlacementChanged(resized);
    return *this;
}

// Example: a parent 200 wide, insets 10 left and 30 right, pivot 0.5. The size delta is -40, so
// the width is 160; the position is 5 - 15 = -10, so the pivot lies 90 from the parent's left edge
// and the rectangle spans 10..170.
RectTransform& RectTransform::Stretch(Padding insets) {
    // The rectangle's left edge lands `Left` in from the parent's: the anchor reference sits at
    // the pivot's fraction of the parent, and the rectangle reaches Pivot * size left of it.
    Vector2 position{insets.LeftInset * (1.0f - _pivot.X) - insets.RightInset * _pivot.X,
                     insets.BottomInset * (1.0f - _pivot.Y) - insets.TopInset * _pivot.Y};
    bool resized = SetIfChanged(_anchorMin, {0.0f, 0.0f});
    resized = SetIfChanged(_anchorMax, {1.0f, 1.0f}) || resized;
    resized = SetIfChanged(_sizeDelta, {-(insets.LeftInset + insets.RightInset), -(insets.TopInset + insets.BottomInset)}) || resized;
    bool moved = SetIfChanged(_anchoredPosition, position);
    if (resized || moved) PlacementChanged(resized);
    return *this;
}

Vector2 RectTransform::SizeDeltaFor(Axis axis, float size) const {
    Vector2 parentSize = Parent() ? Parent()->LocalRect().Size() : Vector2{};
    Vector2 delta = _sizeDelta;
    // Solves the size formula of EnsureGeometry for the delta: with a parent 400 long and anchors
    // at 0.25 and 0.75, a size of 300 needs 300 - 200 = 100. Without a parent the delta is the
    // size itself.
    delta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * parentSize[axis];
    return delta;
}

RectTransform& RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) { return SetSizeDelta(SizeDeltaFor(axis, size)); }

Vector2 RectTransform::LocalPosition() const {
    EnsureGeometry();
    return {_local.Tx, _local.Ty};
}

RectTransform& RectTransform::SetLocalPosition(Vector2 position) {
    Vector2 current = LocalPosition();
    // The anchored position is a plain offset in the parent's space, so moving it by the
    // difference moves the pivot by as much, whatever the anchors are.
    return SetAnchoredPosition(_anchoredPosition + (position - current));
}

Vector2 RectTransform::WorldPosition() const {
    const Matrix2D& world = WorldMatrix();
    return {world.Tx, world.Ty};
}

RectTransform& RectTransform::SetWorldPosition(Vector2 position) {
    RectTransform* parent = Parent();
    return SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

const Rect& RectTransform::LocalRect() const {
    EnsureGeometry();
    return _rect;
}

const Matrix2D& RectTransform::LocalMatrix() const {
    EnsureGeometry();
    return _local;
}

const Matrix2D& RectTransform::WorldMatrix() const {
    EnsureGeometry();
    return _world;
}

Rect RectTransform::WorldRect() const {
    EnsureGeometry();
    // Two opposite corners are enough when the sides stay parallel to the axes; min and max are
    // taken again because a negative scale swaps them.
    if (_world.IsAxisAligned()) {
        Vector2 a = _world.Apply(_rect.Min());
        Vector2 b = _world.Apply(_rect.Max());
        return Rect::FromMinMax({std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)});
    }
    return BoundingRect(WorldCorners());
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    EnsureGeometry();
    Vector2 min = _rect.Min(), max = _rect.Max();
    return {_world.Apply(min), _world.Apply({min.X, max.Y}), _world.Apply(max), _world.Apply({max.X, min.Y})};
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    // Must come before the test below: recomputing the world matrix is what marks the inverse
    // stale.
    EnsureGeometry();
    if (_inverseDirty) {
        _inverse = _world.Inverse();
        _inverseDirty = false;
    }
    return _inverse.Apply(world);
}

// Looks at the direct parent object alone. If that has no node, the result is empty and this node
// acts as a root, even with nodes further up. The empty result is cached as well.
RectTransform* RectTransform::Parent() const {
    if (_parentDirty) {
        const Engine::GameObject* parent = Owner().Parent();
        _parent = parent ? Of(*parent) : nullptr;
        _parentDirty = false;
    }
    return _parent;
}

// Rebuilding also sets each child's parent pointer, which keeps the rule that a listed child has a
// valid parent. The vector is refilled in place, so iterators into it do not survive a change of
// the hierarchy followed by another call.
const std::vector<RectTransform*>& RectTransform::Children() const {
    if (_childrenDirty) {
        _children.clear();
        for (std::size_t i = 0; i < Owner().ChildCount(); ++i)
            if (RectTransform* child = Of(Owner().Child(i))) {
                child->_parent = const_cast<RectTransform*>(this);
                child->_parentDirty = false;
                _children.push_back(child);
            }
        _childrenDirty = false;
    }
    return _children;
}

RectTransform& RectTransform::Child(std::size_t index) const {
    const auto& children = Children();
    if (index >= children.size())
        throw IndexOutOfRangeError("Child index " + std::to_string(index) + " is out of range for '" + Name() + "'");
    return *children[index];
}

RectTransform* RectTransform::Find(std::string_view path) const {
    Engine::GameObject* object = Owner().FindChild(path);
    return object ? Of(*object) : nullptr;
}

// Walks objects, so plain objects without a node appear in the path, whereas Depth stops counting
// at the first of them.
std::string RectTransform::Path() const {
    std::string path = Name();
    for (const Engine::GameObject* object = Owner().Parent(); object; object = object->Parent()) path = object->Name() + "/" + path;
    return path;
}

std::size_t RectTransform::Depth() const {
    std::size_t depth = 0;
    for (const RectTransform* node = Parent(); node; node = node->Parent()) ++depth;
    return depth;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // Goes on to the top after a match, so that the outermost of nested canvases wins.
    for (const RectTransform* node = this; node; node = node->Parent())
        if (node->_canvas) root = node->_canvas;
    return root;
}

void RectTransform::PlacementChanged(bool sizeChanged) {
    MarkGeometryDirty();
    if (sizeChanged) LayoutRebuilder::MarkSizeChanged(*this);
}

void RectTransform::MarkGeometryDirty() {
    // This makes repeated changes between two reads cheap, but it holds only while no clean node
    // sits below a dirty one. Code that attaches a subtree must therefore mark it.
    if (_geometryDirty) return;  // its descendants are dirty already
    _geometryDirty = true;
    _inverseDirty = true;
    for (RectTransform* child : Children()) child->MarkGeometryDirty();
}

// Example along one axis: a parent 200 long with pivot 0.5 starts at -100 in its own space. With
// anchors 0 and 1, pivot 0.5, size delta -40 and position -10, the size is 160, the reference is
// -100 + 0.5 * 200 = 0 and the pivot lands at -10, so the node covers -90..70 of the parent's
// space.
void RectTransform::EnsureGeometry() const {
    if (!_geometryDirty) return;
    const RectTransform* parent = Parent();
    Vector2 parentMin, parentSize;
    if (parent) {
        // The parent's rectangle and world matrix are read below, so they must be current. A clean
        // node thus has clean ancestors.
        parent->EnsureGeometry();
        parentMin = parent->_rect.Min();
        parentSize = parent->_rect.Size();
    }
    Vector2 span = _anchorMax - _anchorMin;
    // Without a parent the parent size is zero: the anchors drop out and the size delta is the
    // whole size.
    Vector2 size = Vector2::Scale(span, parentSize) + _sizeDelta;
    Vector2 reference = parentMin + Vector2::Scale(_anchorMin + Vector2::Scale(span, _pivot), parentSize);
    _rect = {-_pivot.X * size.X, -_pivot.Y * size.Y, size.X, size.Y};
    _local = Matrix2D::TranslateRotateScale(reference + _anchoredPosition, _rotation, _scale);
    // The local matrix applies first, then the parent's. A root's own parent space is UI space.
    _world = parent ? parent->_world * _local : _local;
    _geometryDirty = false;
    _inverseDirty = true;
}

void RectTransform::DriveAlongParentEdge(Axis axis, float inset, float size) {
    // Anchored to the parent's left edge (horizontal) or top edge (vertical).
    float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
    Vector2 anchorMin = _anchorMin, anchorMax = _anchorMax, sizeDelta = _sizeDelta, position = _anchoredPosition;
    anchorMin[axis] = edge;
    anchorMax[axis] = edge;
    sizeDelta[axis] = size;
    // The pivot's distance from the edge. Inset 10, size 50 and pivot 0.5 give 35 horizontally;
    // vertically they give -35, because y points up and the node hangs below the top edge.
    position[axis] = axis == Axis::Horizontal ? inset + size * _pivot.X : -(inset + size * (1.0f - _pivot.Y));
    bool changed = SetIfChanged(_anchorMin, anchorMin);
    changed = SetIfChanged(_anchorMax, anchorMax) || changed;
    changed = SetIfChanged(_sizeDelta, sizeDelta) || changed;
    changed = SetIfChanged(_anchoredPosition, position) || changed;
    // Not PlacementChanged: that would queue another layout pass from within the one that is
    // placing this node.
    if (changed) MarkGeometryDirty();
}

void RectTransform::DriveSizeWithCurrentAnchors(Axis axis, float size) {
    // The delta fits the parent's size at this moment, so with stretched anchors the parent must
    // have its final size before this call.
    if (SetIfChanged(_sizeDelta, SizeDeltaFor(axis, size))) MarkGeometryDirty();
}

// Clears every other placement value, so that for a canvas without a parent node the local and
// world matrices are the identity and its own space is UI space.
void RectTransform::DriveAsCanvas(Vector2 size) {
    bool changed = SetIfChanged(_anchorMin, {0.0f, 0.0f});
    changed = SetIfChanged(_anchorMax, {0.0f, 0.0f}) || changed;
    changed = SetIfChanged(_pivot, {0.0f, 0.0f}) || changed;
    changed = SetIfChanged(_anchoredPosition, {0.0f, 0.0f}) || changed;
    changed = SetIfChanged(_sizeDelta, size) || changed;
    changed = SetIfChanged(_scale, {1.0f, 1.0f}) || changed;
    if (_rotation != 0.0f) {
        _rotation = 0.0f;
        changed = true;
    }
    if (changed) MarkGeometryDirty();
}

void RectTransform::OnEnable() {
    // A node that comes or goes can change how its siblings are arranged, so the parent is marked
    // here and in OnDisable.
    if (RectTransform* parent = Parent()) LayoutRebuilder::MarkChildrenChanged(*parent);
    LayoutRebuilder::MarkInputChanged(*this);
}

void RectTransform::OnDisable() {
    if (RectTransform* parent = Parent()) LayoutRebuilder::MarkChildrenChanged(*parent);
}

void RectTransform::OnParentChanged() {
    // The old and the new parent hear OnChildrenChanged from the move itself.
    _parent = nullptr;
    // The new parent is looked up at the next read. The geometry is marked as well, because it was
    // computed against the old parent's rectangle and matrix.
    _parentDirty = true;
    MarkGeometryDirty();
}

void RectTransform::OnChildrenChanged() { ChildrenChanged(); }

}  // namespace Platform::Ui
