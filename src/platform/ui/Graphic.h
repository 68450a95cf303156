#pragma once

// Graphic: the base of what a node shows (Image, Text), as data for the renderer: a colour, a
// tint that controls such as buttons set (the renderer draws Color() * Tint() with the alpha of
// the canvas groups above), and whether the pointer can hit it. A node has at most one graphic.
// ColorIsSet tells a colour given by SetColor (a template's, an animation's) from the white a
// graphic starts with: a generated placeholder sprite shows its own colour only where none was set.
//
// GraphicSetters<T> gives the graphics (Image, Text) setters that return the graphic itself, so a
// builder can chain them: node.Add<Text>("Buy").SetFontSize(40).SetColor(gold).

#include "ui/Color.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

class Graphic : public UiBehaviour {
public:
    Ui::Color Color() const { return _color; }
    void SetColor(Ui::Color color) {
        _color = color;
        _colorSet = true;
    }
    bool ColorIsSet() const { return _colorSet; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    Ui::Color Tint() const { return _tint; }
    void SetTint(Ui::Color tint) { _tint = tint; }
    // Color() * Tint().
    Ui::Color DrawColor() const { return _color * _tint; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // What the graphic asks of a layout group (nothing unless overridden).
    virtual LayoutSizes LayoutInput(Axis axis) const;

protected:
    // Throws InvalidOperationError when the object has a graphic already.
    explicit Graphic(PointerEvents handledEvents = PointerEvents::None);
    ~Graphic() override;

private:
    Ui::Color _color = Ui::Color::White();
    Ui::Color _tint = Ui::Color::White();
    bool _raycastTarget = true;
    bool _colorSet = false;
};

template <typename Self>
class GraphicSetters : public Graphic {
public:
    Self& SetColor(Ui::Color color) {
        Graphic::SetColor(color);
        return static_cast<Self&>(*this);
    }
    Self& SetAlpha(float alpha) {
        Graphic::SetAlpha(alpha);
        return static_cast<Self&>(*this);
    }
    Self& SetRaycastTarget(bool target) {
        Graphic::SetRaycastTarget(target);
        return static_cast<Self&>(*this);
    }

protected:
    using Graphic::Graphic;
};

}  // namespace Platform::Ui
