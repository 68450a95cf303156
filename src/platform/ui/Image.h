#pragma once

// Image: a sprite (by id; an empty id draws a plain rectangle of the colour) stretched over the
// node's rectangle, as data for the renderer.
//   - Type: Simple, Sliced (the sprite's borders keep their size), Tiled, or Filled: only the
//     FillAmount (0..1) part is drawn, by the fill method (horizontal or vertical from an edge,
//     radial about a corner, an edge's middle or the centre, clockwise or not). FillOrigin, 0..3,
//     is where the fill starts: horizontal left, right; vertical bottom, top; Radial90 the corner
//     bottom-left, top-left, top-right, bottom-right; Radial180 and Radial360 the edge bottom,
//     left, top, right.
//   - PreserveAspect keeps the sprite's proportions inside the rectangle.
//   - UvRect: the part of the texture drawn (0,0,1,1 the whole), for scrolled or repeated textures.
//   - Material values: named numbers for the renderer's effects (a grayscale amount, the twirl's
//     power); an absent value reads 0.
// For layout, an image asks for its sprite's size (the video driver's SpriteSize: a PNG's pixels,
// a generated placeholder's icon size); an image without a sprite asks for nothing. The setters
// return the image, for chaining.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Graphic.h"

namespace Platform::Ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public GraphicSetters<Image> {
public:
    static constexpr GraphicKind ClassKind = GraphicKind::Image;

    Image() : GraphicSetters(ClassKind) {}
    explicit Image(std::string sprite) : GraphicSetters(ClassKind), _sprite(std::move(sprite)) {}

    const std::string& Sprite() const { return _sprite; }
    Image& SetSprite(std::string sprite);

    ImageType Type() const { return _type; }
    Image& SetType(ImageType type) {
        _type = type;
        return *this;
    }
    Ui::FillMethod FillMethod() const { return _fillMethod; }
    Image& SetFillMethod(Ui::FillMethod method) {
        _fillMethod = method;
        return *this;
    }
    int FillOrigin() const { return _fillOrigin; }
    // Throws ArgumentOutOfRangeError outside 0..3.
    Image& SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    Image& SetFillClockwise(bool clockwise) {
        _fillClockwise = clockwise;
        return *this;
    }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; a NaN is 0.
    Image& SetFillAmount(float amount);

    bool PreserveAspect() const { return _preserveAspect; }
    Image& SetPreserveAspect(bool preserve) {
        _preserveAspect = preserve;
        return *this;
    }
    const Ui::Rect& UvRect() const { return _uvRect; }
    Image& SetUvRect(const Ui::Rect& uv) {
        _uvRect = uv;
        return *this;
    }

    float MaterialValue(std::string_view name) const;
    Image& SetMaterialValue(std::string_view name, float value);
    const std::vector<std::pair<std::string, float>>& MaterialValues() const { return _materialValues; }

    LayoutSizes LayoutInput(Axis axis) const override;

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    Ui::FillMethod _fillMethod = Ui::FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    Ui::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<std::pair<std::string, float>> _materialValues;
};

}  // namespace Platform::Ui
