#pragma once

// RankProgressBar: the rank's missions as a row of segments: a left end, middle segments and a
// right end, one segment per mission of the rank. A segment is open (state 0), ready to collect
// (1) or done (2): the first `completed` segments are done, the next `toCollect` ready, the rest
// open. A total above the template's segments shows only the segments that exist; a total of 0 or
// 1 still shows both ends. Init follows three counts (the to-collect count is optional: the rank
// view outside the production screen has none) and releases the previous ones; Dispose (also on
// destruction) releases them.

#include <optional>
#include <vector>

#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace Platform::Ui {
class RectTransform;
}

namespace UI::Screens::ProductionScreen {

struct RankProgressStyle {
    using Color = Platform::Ui::Color;
    // Segment colours by state: open, ready to collect, done.
    static constexpr Color Open = Color::Rgba(0x4A5162FF);
    static constexpr Color Ready = Color::Rgba(0xF2C14EFF);
    static constexpr Color Done = Color::Rgba(0x4CAF50FF);
    static constexpr float Spacing = 8.0f;
    static constexpr int MiddleSegments = 8;
};

class RankProgressBar final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    using Count = Platform::Rx::IReadOnlyReactiveProperty<int>;
    enum SegmentState { Open = 0, ReadyToCollect = 1, Done = 2 };

    struct Parts {
        Views::Elements::AbstractStateView& LeftState;
        Views::Elements::AbstractStateView& RightState;
        std::vector<Views::Elements::AbstractStateView*> States;  // the middle segments, left to right
    };

    explicit RankProgressBar(Parts parts);

    void Init(const Count& total, const Count& completed, const Count* toCollect = nullptr);
    void SetMissionsCount(int count);
    void SetCompletedMissions(int count);
    void SetMissionsToCollect(int count);
    void UpdateStates();
    void Dispose() override { _disposableList.Dispose(); }

    // The segments shown, left end first.
    std::size_t ActiveCount() const { return _active.size(); }

    // Builds the bar under `root` (stretched over it): the two ends and `middle` segments in a row
    // that shares the width among the segments shown, each coloured by its state.
    static RankProgressBar& Build(Platform::Ui::RectTransform& root, int middle = RankProgressStyle::MiddleSegments);

protected:
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _leftState;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _rightState;
    std::vector<Platform::Engine::WeakRef<Views::Elements::AbstractStateView>> _states;
    std::vector<Platform::Engine::WeakRef<Views::Elements::AbstractStateView>> _active;
    int _total = 0;
    int _completed = 0;
    int _toCollect = 0;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
