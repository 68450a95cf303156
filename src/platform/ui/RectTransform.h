#pragma once

// RectTransform: the node of the UI tree, a component on a scene object. It places a rectangle
// relative to its parent's rectangle:
//   - AnchorMin and AnchorMax are fractions of the parent's rectangle (0,0 its bottom-left,
//     1,1 its top-right). Equal anchors pin the node to a point; apart, they stretch it.
//   - SizeDelta is the size added to the span between the anchors (with pinned anchors, the size).
//   - Pivot is the node's own reference point as a fraction of its rectangle; AnchoredPosition
//     places the pivot relative to the pivot-weighted point between the anchors.
//   - Rotation (degrees, counter-clockwise) and Scale apply about the pivot, to the node and its
//     children.
// UI space is the canvas's reference pixels, origin bottom-left, y up. The local rectangle (in
// the node's own space, the pivot at the origin) and the world transform are computed when
// read and cached until a placement of the node or of an ancestor changes.
//
// Other UI components (graphics, masks, groups, layout, controls) attach to the node of their
// object; a UiBehaviour adds a RectTransform to its object when there is none. The node keeps
// its children that have nodes in sibling order (children of plain objects are not part of the
// UI tree), from the engine's hierarchy notices.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "ui/Geometry.h"

namespace Platform::Ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;
class ParticleEmitter;
class UiBehaviour;
namespace Detail {
class LayoutRebuilder;
}

// What a node asks of a layout group along one axis.
struct LayoutSizes final {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
    friend constexpr bool operator==(const LayoutSizes&, const LayoutSizes&) = default;
};

class RectTransform final : public Engine::Component {
public:
    // A new object named `name` with a node, under `parent` (a root object when empty).
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);
    // The node of an object, or empty.
    static RectTransform* Of(const Engine::GameObject& object);

    RectTransform();
    ~RectTransform() override;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    float Rotation() const { return _rotation; }
    Vector2 Scale() const { return _scale; }

    // The setters return the node, so that a builder can chain them.
    RectTransform& SetAnchorMin(Vector2 anchor);
    RectTransform& SetAnchorMax(Vector2 anchor);
    RectTransform& SetAnchors(Vector2 min, Vector2 max);
    RectTransform& SetPivot(Vector2 pivot);
    RectTransform& SetAnchoredPosition(Vector2 position);
    RectTransform& SetSizeDelta(Vector2 size);
    RectTransform& SetRotation(float degrees);
    RectTransform& SetScale(Vector2 scale);
    RectTransform& SetScale(float scale) { return SetScale(Vector2{scale, scale}); }
    // Anchors and pivot at one point of the parent, the pivot `position` away from it, `size` large.
    RectTransform& Pin(Vector2 anchorAndPivot, Vector2 position, Vector2 size);
    // Stretched over the parent, `insets` in from its edges (the pivot is kept).
    RectTransform& Stretch(Padding insets = {});
    // Makes the rectangle `size` long along `axis` with the anchors as they are.
    RectTransform& SetSizeWithCurrentAnchors(Axis axis, float size);

    // The pivot in the parent's space (the parent's pivot at the origin).
    Vector2 LocalPosition() const;
    RectTransform& SetLocalPosition(Vector2 position);
    // The pivot in UI space.
    Vector2 WorldPosition() const;
    RectTransform& SetWorldPosition(Vector2 position);

    // The rectangle in the node's own space (the pivot at the origin, before rotation and scale).
    const Rect& LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    // Own space to the parent's space, and to UI space.
    const Matrix2D& LocalMatrix() const;
    const Matrix2D& WorldMatrix() const;
    // The bounds of the node's rectangle in UI space.
    Rect WorldRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in UI space.
    std::array<Vector2, 4> WorldCorners() const;
    Vector2 LocalToWorld(Vector2 local) const { return WorldMatrix().Apply(local); }
    Vector2 WorldToLocal(Vector2 world) const;
    // Edges included.
    bool ContainsWorldPoint(Vector2 world) const { return LocalRect().Contains(WorldToLocal(world)); }

    // The node of the parent object, or empty.
    RectTransform* Parent() const;
    std::size_t ChildCount() const { return Children().size(); }
    // Throws IndexOutOfRangeError.
    RectTransform& Child(std::size_t index) const;
    const std::vector<RectTransform*>& Children() const;
    // The node at a path of object names below this one ("Panel/Buy"), or empty.
    RectTransform* Find(std::string_view path) const;
    const std::string& Name() const { return Owner().Name(); }
    // The names of the objects from the root object down to this one: "UIRoot/Screens/Shop/Buy".
    std::string Path() const;
    // How many nodes lie above this one.
    std::size_t Depth() const;

    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return Owner().AddComponent<T>(std::forward<Args>(args)...);
    }

    // The top canvas at or above this node (which maps UI space to the screen).
    Canvas* RootCanvas() const;

    // The UI components of the node.
    Graphic* GetGraphic() const { return _graphic; }
    Mask* GetMask() const { return _mask; }
    CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    Canvas* GetCanvas() const { return _canvas; }
    LayoutGroup* GetLayoutGroup() const { return _layoutGroup; }
    LayoutElement* GetLayoutElement() const { return _layoutElement; }
    ContentSizeFitter* GetSizeFitter() const { return _sizeFitter; }
    ParticleEmitter* GetParticleEmitter() const { return _particleEmitter; }
    const std::vector<UiBehaviour*>& Behaviours() const { return _behaviours; }

    // The sizes found by the last layout pass.
    const LayoutSizes& LayoutInput(Axis axis) const { return _layoutInput[static_cast<int>(axis)]; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class UiBehaviour;
    friend class Graphic;
    friend class Mask;
    friend class CanvasGroup;
    friend class Canvas;
    friend class LayoutGroup;
    friend class LayoutElement;
    friend class ContentSizeFitter;
    friend class ParticleEmitter;
    friend class Detail::LayoutRebuilder;
    friend class UiSystem;

    template <typename T>
    void SetPart(T*& slot, T* part, const char* what) {
        if (slot) throw InvalidOperationError("The object '" + Name() + "' has " + what + " already");
        slot = part;
    }
    template <typename T>
    void ClearPart(T*& slot, T* part) {
        if (slot == part) slot = nullptr;
    }
    void PlacementChanged(bool sizeChanged);
    void MarkGeometryDirty();
    void EnsureGeometry() const;
    // Its list of children is stale and its layout may change.
    void ChildrenChanged();
    // The nodes of its object's children look for their parent node again.
    void ParentOfChildrenChanged();
    // Placement set by layout: it changes the geometry but asks for no new layout pass.
    // Along `axis`, from the parent's left (horizontal) or top (vertical) edge.
    void DriveAlongParentEdge(Axis axis, float inset, float size);
    void DriveSizeWithCurrentAnchors(Axis axis, float size);
    // A canvas's own node: `size` large with its bottom-left corner at the origin.
    void DriveAsCanvas(Vector2 size);
    bool SetIfChanged(Vector2& field, Vector2 value);
    // The size delta that gives the axis this size under the current anchors.
    Vector2 SizeDeltaFor(Axis axis, float size) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    float _rotation = 0.0f;
    Vector2 _scale{1.0f, 1.0f};

    // Computed, cached. Invariant: a node whose geometry is dirty has only dirty descendants.
    mutable Rect _rect;
    mutable Matrix2D _local;
    mutable Matrix2D _world;
    mutable Matrix2D _inverse;
    mutable bool _geometryDirty = true;
    mutable bool _inverseDirty = true;

    // The tree, cached. A node listed by its parent has that parent as _parent (not dirty).
    mutable RectTransform* _parent = nullptr;
    mutable bool _parentDirty = true;
    mutable std::vector<RectTransform*> _children;
    mutable bool _childrenDirty = true;

    std::vector<UiBehaviour*> _behaviours;
    Graphic* _graphic = nullptr;
    Mask* _mask = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    Canvas* _canvas = nullptr;
    LayoutGroup* _layoutGroup = nullptr;
    LayoutElement* _layoutElement = nullptr;
    ContentSizeFitter* _sizeFitter = nullptr;
    ParticleEmitter* _particleEmitter = nullptr;

    LayoutSizes _layoutInput[2];
    Vector2 _lastLayoutSize{-1.0f, -1.0f};  // the size at the end of its last layout pass
    bool _layoutQueued = false;
    bool _zeroSizeReported = false;  // the layout's warning of a visible node sized to nothing
};

}  // namespace Platform::Ui
