#pragma once

// Curve: a value over time from keys, for animation tracks and screen effects (a number that
// rises and fades). Between two keys the value moves by the earlier key's ease; before the first
// key it holds the first value, after the last the last one. An empty curve is 0.

#include <initializer_list>
#include <vector>

#include "ui/Ease.h"

namespace Platform::Ui {

struct CurveKey final {
    float Time = 0.0f;
    float Value = 0.0f;
    Ui::Ease Ease = Ui::Ease::Linear;  // towards the next key
};

class Curve final {
public:
    Curve() = default;
    // Keys are sorted by time.
    Curve(std::initializer_list<CurveKey> keys);
    explicit Curve(std::vector<CurveKey> keys);
    // From `from` at 0 to `to` at `duration`.
    static Curve Between(float from, float to, float duration = 1.0f, Ui::Ease ease = Ui::Ease::Linear);

    float Evaluate(float time) const;
    // The time of the last key (0 when empty).
    float Duration() const { return _keys.empty() ? 0.0f : _keys.back().Time; }
    const std::vector<CurveKey>& Keys() const { return _keys; }

private:
    std::vector<CurveKey> _keys;
};

}  // namespace Platform::Ui
