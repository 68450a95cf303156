#pragma once

// Graphic: the base of what a node shows (Image, Text), as data for the renderer: a colour, a
// tint that controls such as buttons set (the renderer draws Color() * Tint() with the alpha of
// the canvas groups above), and whether the pointer can hit it. A node has at most one graphic.
// ColorIsSet tells a colour given by SetColor (a template's, an animation's) from the white a
// graphic starts with: a generated placeholder sprite shows its own colour only where none was set.
//
// Kind() tells the concrete graphic without a dynamic_cast (the draw list, layout and readers ask
// it of every node): As<Text>() is the text or null, and GraphicAs<Text>(node) the same for a
// node's graphic, if any.
//
// GraphicSetters<T> gives the graphics (Image, Text) setters that return the graphic itself, so a
// builder can chain them: node.Add<Text>("Buy").SetFontSize(40).SetColor(gold).

#include "ui/Color.h"
#include "ui/RectTransform.h"
#include "ui/UiBehaviour.h"

namespace Platform::Ui {

enum class GraphicKind { Image, Text };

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

    GraphicKind Kind() const { return _kind; }
    // This graphic as a T (Image, Text), or null when it is another kind.
    template <typename T>
    T* As() {
        return _kind == T::ClassKind ? static_cast<T*>(this) : nullptr;
    }
    template <typename T>
    const T* As() const {
        return _kind == T::ClassKind ? static_cast<const T*>(this) : nullptr;
    }

protected:
    // Throws InvalidOperationError when the object has a graphic already.
    explicit Graphic(GraphicKind kind, PointerEvents handledEvents = PointerEvents::None);
    ~Graphic() override;

private:
    GraphicKind _kind;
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

// The node's graphic as a T, or null when it has none or another kind.
template <typename T>
T* GraphicAs(const RectTransform& node) {
    Graphic* graphic = node.GetGraphic();
    return graphic ? graphic->As<T>() : nullptr;
}

}  // namespace Platform::Ui
