#pragma once

// The usual easing curves: each maps 0 to 0 and 1 to 1 (Back and Elastic pass beyond 0..1 on
// the way). In eases start slowly, Out eases end slowly, InOut do both.

namespace Platform::Ui {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased value of t; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace Platform::Ui
