#pragma once

// LayoutElement: what a node asks of the layout group above it, overriding what its own group or
// text asks for: a minimum, preferred and flexible size per axis (a negative value leaves that
// one to the node). IgnoreLayout takes the node out of its parent's layout altogether.

#include "ui/Geometry.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

class LayoutElement final : public UiBehaviour {
public:
    // Throws InvalidOperationError when the object has a layout element already.
    LayoutElement();
    ~LayoutElement() override;

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    float MinSize(Axis axis) const { return _min[static_cast<int>(axis)]; }
    float PreferredSize(Axis axis) const { return _preferred[static_cast<int>(axis)]; }
    float FlexibleSize(Axis axis) const { return _flexible[static_cast<int>(axis)]; }
    void SetMinSize(Axis axis, float size);
    void SetPreferredSize(Axis axis, float size);
    void SetFlexibleSize(Axis axis, float size);
    void SetMinWidth(float size) { SetMinSize(Axis::Horizontal, size); }
    void SetMinHeight(float size) { SetMinSize(Axis::Vertical, size); }
    void SetPreferredWidth(float size) { SetPreferredSize(Axis::Horizontal, size); }
    void SetPreferredHeight(float size) { SetPreferredSize(Axis::Vertical, size); }
    void SetFlexibleWidth(float size) { SetFlexibleSize(Axis::Horizontal, size); }
    void SetFlexibleHeight(float size) { SetFlexibleSize(Axis::Vertical, size); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float (&values)[2], Axis axis, float size);

    bool _ignoreLayout = false;
    float _min[2] = {-1.0f, -1.0f};
    float _preferred[2] = {-1.0f, -1.0f};
    float _flexible[2] = {-1.0f, -1.0f};
};

}  // namespace Platform::Ui
