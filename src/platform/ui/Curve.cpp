/*
 * Keeps the keys in time order from construction on, which lets Evaluate find its segment by
 * binary search.
 */
#include "ui/Curve.h"

#include <algorithm>
#include <utility>

namespace Platform::Ui {

Curve::Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

Curve::Curve(std::vector<CurveKey> keys) : _keys(std::move(keys)) {
    // Stable, so keys with equal times keep their given order and form a step from the first one's
    // value to the last one's.
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.Time < b.Time; });
}

Curve Curve::Between(float from, float to, float duration, Ui::Ease ease) {
    return Curve{{0.0f, from, ease}, {duration, to, Ui::Ease::Linear}};
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // Finds the first key later than the time. With linear keys 0 -> 10 and 2 -> 20, time 0.5
    // gives t = 0.25 and the value 12.5.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.Time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float span = b.Time - a.Time;
    float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
    return a.Value + (b.Value - a.Value) * Ui::Evaluate(a.Ease, t);
}

}  // namespace Platform::Ui
