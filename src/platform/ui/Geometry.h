#pragma once

// The value types of the UI tree: points and sizes (Vector2), axis-aligned rectangles (Rect),
// affine transforms of the plane (Matrix2D) and the insets of layout groups (Padding).
// UI space is the canvas's reference pixels with the origin at the bottom-left and y up.

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Platform::Ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

struct Vector2 final {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? X : Y; }
    constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? X : Y; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.X, -a.Y}; }
    friend constexpr Vector2 operator*(Vector2 a, float k) { return {a.X * k, a.Y * k}; }
    friend constexpr Vector2 operator*(float k, Vector2 a) { return {a.X * k, a.Y * k}; }
    friend constexpr Vector2 operator/(Vector2 a, float k) { return {a.X / k, a.Y / k}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector2, Vector2) = default;

    // Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    float Length() const { return std::sqrt(X * X + Y * Y); }
};

struct Rect final {
    float X = 0.0f;  // left
    float Y = 0.0f;  // bottom
    float Width = 0.0f;
    float Height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Edges included.
    constexpr bool Contains(Vector2 p) const { return p.X >= X && p.X <= X + Width && p.Y >= Y && p.Y <= Y + Height; }
    constexpr bool Overlaps(const Rect& o) const {
        return X <= o.X + o.Width && o.X <= X + Width && Y <= o.Y + o.Height && o.Y <= Y + Height;
    }
    // The common part; empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& o) const {
        Vector2 min{std::max(X, o.X), std::max(Y, o.Y)};
        Vector2 max{std::min(X + Width, o.X + o.Width), std::min(Y + Height, o.Y + o.Height)};
        return FromMinMax(min, {std::max(min.X, max.X), std::max(min.Y, max.Y)});
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The lowest and the highest coordinates among the four corners of a turned or scaled rectangle.
constexpr std::pair<Vector2, Vector2> CornerExtent(const std::array<Vector2, 4>& corners) {
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.X, corner.X), std::min(min.Y, corner.Y)};
        max = {std::max(max.X, corner.X), std::max(max.Y, corner.Y)};
    }
    return {min, max};
}

// The smallest upright rectangle holding the four corners.
constexpr Rect BoundingRect(const std::array<Vector2, 4>& corners) {
    std::pair<Vector2, Vector2> extent = CornerExtent(corners);
    return Rect::FromMinMax(extent.first, extent.second);
}

// x' = A x + C y + Tx, y' = B x + D y + Ty.
struct Matrix2D final {
    float A = 1.0f, B = 0.0f, C = 0.0f, D = 1.0f, Tx = 0.0f, Ty = 0.0f;

    // Translation * rotation (degrees, counter-clockwise) * scale.
    static Matrix2D TranslateRotateScale(Vector2 translation, float degrees, Vector2 scale) {
        float cosine = 1.0f, sine = 0.0f;
        if (degrees != 0.0f) {
            double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
            cosine = static_cast<float>(std::cos(radians));
            sine = static_cast<float>(std::sin(radians));
        }
        return {cosine * scale.X, sine * scale.X, -sine * scale.Y, cosine * scale.Y, translation.X, translation.Y};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty}; }
    friend constexpr Matrix2D operator*(const Matrix2D& m, const Matrix2D& n) {
        return {m.A * n.A + m.C * n.B, m.B * n.A + m.D * n.B, m.A * n.C + m.C * n.D,
                m.B * n.C + m.D * n.D, m.A * n.Tx + m.C * n.Ty + m.Tx, m.B * n.Tx + m.D * n.Ty + m.Ty};
    }
    // A matrix that flattens the plane (a scale of 0) has no inverse: it maps every point to the origin.
    Matrix2D Inverse() const {
        float det = A * D - B * C;
        if (det == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        float inv = 1.0f / det;
        return {D * inv, -B * inv, -C * inv, A * inv, (C * Ty - D * Tx) * inv, (B * Tx - A * Ty) * inv};
    }
    constexpr bool IsAxisAligned() const { return B == 0.0f && C == 0.0f; }
    friend constexpr bool operator==(const Matrix2D&, const Matrix2D&) = default;
};

// Insets from the edges of a rectangle. The named constructors say which edges they inset and
// add up: Padding::Top(180) + Padding::Horizontal(20).
struct Padding final {
    float LeftInset = 0.0f;
    float RightInset = 0.0f;
    float TopInset = 0.0f;
    float BottomInset = 0.0f;

    static constexpr Padding All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Padding Left(float inset) { return {inset, 0.0f, 0.0f, 0.0f}; }
    static constexpr Padding Right(float inset) { return {0.0f, inset, 0.0f, 0.0f}; }
    static constexpr Padding Top(float inset) { return {0.0f, 0.0f, inset, 0.0f}; }
    static constexpr Padding Bottom(float inset) { return {0.0f, 0.0f, 0.0f, inset}; }
    // Left and right; top and bottom.
    static constexpr Padding Horizontal(float inset) { return {inset, inset, 0.0f, 0.0f}; }
    static constexpr Padding Vertical(float inset) { return {0.0f, 0.0f, inset, inset}; }

    constexpr float Along(Axis axis) const { return axis == Axis::Horizontal ? LeftInset + RightInset : TopInset + BottomInset; }
    // The inset at the edge layout starts from: the left, or the top.
    constexpr float Start(Axis axis) const { return axis == Axis::Horizontal ? LeftInset : TopInset; }
    friend constexpr Padding operator+(const Padding& a, const Padding& b) {
        return {a.LeftInset + b.LeftInset, a.RightInset + b.RightInset, a.TopInset + b.TopInset, a.BottomInset + b.BottomInset};
    }
    friend constexpr bool operator==(const Padding&, const Padding&) = default;
};

// Nine placements in a rectangle, for text and for the children of layout groups.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Where in the free space along an axis an aligned item sits: 0 at the start (left or top),
// 0.5 in the middle, 1 at the end.
constexpr float AlignmentFraction(Alignment alignment, Axis axis) {
    int index = static_cast<int>(alignment);
    int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

}  // namespace Platform::Ui
