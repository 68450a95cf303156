/*
 * Shows a rank's missions as coloured segments. The subscriptions made in Init feed three setters:
 * the total decides which segments take part and fills _active from left to right, while the other
 * two counts only recolour that list. UpdateStates compares each position in the list with the
 * counts, so the order of _active has to match the order on screen.
 */
#include "UI/Screens/ProductionScreen/RankProgressBar.h"

#include <string>

#include "UI/Views/Elements/StateColorView.h"
#include "engine/GameObject.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::ProductionScreen {

using Style = RankProgressStyle;

RankProgressBar::RankProgressBar(Parts parts) : _leftState(&parts.LeftState), _rightState(&parts.RightState) {
    for (auto* state : parts.States) _states.emplace_back(state);
}

void RankProgressBar::Init(const Count& total, const Count& completed, const Count* toCollect) {
    // Released first, since a second Init would otherwise leave the earlier counts driving the bar
    // as well.
    Dispose();
    _disposableList += total.Subscribe([this](int count) { SetMissionsCount(count); });
    if (toCollect) _disposableList += toCollect->Subscribe([this](int count) { SetMissionsToCollect(count); });
    _disposableList += completed.Subscribe([this](int count) { SetCompletedMissions(count); });
}

void RankProgressBar::SetMissionsCount(int count) {
    _total = count;
    _active.clear();
    _active.push_back(_leftState);
    for (auto* end : {_leftState.Get(), _rightState.Get()})
        if (end) end->SetState(Open);
    for (std::size_t i = 0; i < _states.size(); ++i) {
        auto* state = _states[i].Get();
        if (!state) continue;
        // The ends stand for two missions, so a total of 5 shows middle segments 0 to 2. The
        // comparison is signed for small totals: 0 gives -2, which no index is below, whereas an
        // unsigned comparison would show every segment.
        const bool active = static_cast<long long>(i) < static_cast<long long>(count) - 2;
        state->Owner().SetActive(active);
        state->SetState(Open);
        if (active) _active.push_back(_states[i]);
    }
    _active.push_back(_rightState);
    // The new segments show the counts already known at once, rather than open until the next
    // change of a count.
    UpdateStates();
}

void RankProgressBar::SetCompletedMissions(int count) {
    _completed = count;
    UpdateStates();
}

void RankProgressBar::SetMissionsToCollect(int count) {
    _toCollect = count;
    UpdateStates();
}

void RankProgressBar::UpdateStates() {
    const long long done = _completed;
    // With 2 done and 1 to collect, positions 0 and 1 are Done, 2 is ReadyToCollect and the rest
    // are Open. The sum is made in long long so that two large counts cannot overflow. A segment
    // that no longer exists keeps its position, so the later ones do not shift.
    const long long ready = done + static_cast<long long>(_toCollect);
    for (std::size_t i = 0; i < _active.size(); ++i) {
        auto* state = _active[i].Get();
        if (!state) continue;
        const auto position = static_cast<long long>(i);
        state->SetState(position < done ? Done : position < ready ? ReadyToCollect : Open);
    }
}

RankProgressBar& RankProgressBar::Build(Platform::Ui::RectTransform& root, int middle) {
    using namespace Platform::Ui;
    root.Stretch();
    auto& row = root.Add<HorizontalLayoutGroup>();
    row.SetSpacing(Style::Spacing);
    row.SetChildControlSize(Axis::Horizontal, true);
    row.SetChildControlSize(Axis::Vertical, true);
    row.SetChildForceExpand(Axis::Horizontal, true);
    row.SetChildForceExpand(Axis::Vertical, true);
    const auto segment = [&](const std::string& name) -> Views::Elements::AbstractStateView& {
        auto& node = Child(name, root);
        node.Add<LayoutElement>().SetFlexibleWidth(1.0f);
        auto& image = node.Add<Image>("card_frame");
        image.SetRaycastTarget(false);
        // The colours are picked by state number, so their order has to match SegmentState.
        return node.Owner().AddComponent<Views::Elements::StateColorView>(image, std::vector<Color>{Style::Open, Style::Ready, Style::Done});
    };
    auto& left = segment("Left");
    std::vector<Views::Elements::AbstractStateView*> states;
    for (int i = 0; i < middle; ++i) states.push_back(&segment("Segment" + std::to_string(i)));
    auto& right = segment("Right");
    return root.Owner().AddComponent<RankProgressBar>(Parts{left, right, std::move(states)});
}

}  // namespace UI::Screens::ProductionScreen
