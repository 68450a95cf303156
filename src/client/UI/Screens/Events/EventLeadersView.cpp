#include "UI/Screens/Events/EventLeadersView.h"

#include <algorithm>

#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "ui/RectTransform.h"
#include "ui/UiSystem.h"

namespace UI::Screens::Events {

EventLeadersView::EventLeadersView(Parts parts)
    : _rows(parts.Container, std::move(parts.ItemPrefab)),
      _progress(&parts.Progress),
      _progressBarLabel(&parts.ProgressBarLabel),
      _progressPanel(&parts.ProgressPanel) {}

void EventLeadersView::Init(std::shared_ptr<IEventLeaders> data) {
    _disposableList.Dispose();
    if (auto* progress = _progress.Get()) progress->Dispose();
    _data = std::move(data);
    if (!_data) return;
    _disposableList += _data->Invalidated().Subscribe([this] { OnUpdateData(); });
    if (auto* label = _progressBarLabel.Get()) _disposableList += Util::ObservableExtension::BindText(_data->ProgressText(), *label);
    if (auto* progress = _progress.Get()) progress->Init(_data->Progress());
    OnUpdateData();
    _disposableList += _data->CompletedCount().Subscribe([this](const int& completed) {
        _completed = completed;
        PlacePanel();
    });
}

void EventLeadersView::OnUpdateData() {
    if (!_data) return;
    _rows.Show(_data->Items(), true);
    PlacePanel();
}

// The bar stands above the places reached: with c reached it has c shown places after it. Views
// made later than the bar, and hidden ones, sit at the container's end, so the index counts the
// shown rows rather than the children.
void EventLeadersView::PlacePanel() {
    auto* panel = _progressPanel.Get();
    if (!panel) return;
    const auto shown = static_cast<int>(_rows.ShownCount());
    panel->Owner().SetSiblingIndex(static_cast<std::size_t>(shown - std::clamp(_completed, 0, shown)));
}

void EventLeadersView::PostLayoutUpdate() {
    if (!_bringPanel) return;
    _bringPanel = false;
    auto* panel = _progressPanel.Get();
    auto* container = _rows.Container();
    if (!container) return;
    auto* self = Platform::Ui::RectTransform::Of(Owner());
    auto* parent = container->Owner().Parent();
    auto* space = parent ? Platform::Ui::RectTransform::Of(*parent) : nullptr;
    if (!panel || !self || !space) return;
    // The rows may have been rebuilt or placed since this frame's layout.
    if (auto* ui = Platform::Ui::UiSystem::TryCurrent()) ui->FlushLayout();
    // Centre to centre, in the container's parent's units: the dialog may still be scaled by its
    // show animation.
    const float offset =
        space->WorldToLocal(self->WorldRect().Center()).Y - space->WorldToLocal(panel->WorldRect().Center()).Y;
    container->SetAnchoredPosition({container->AnchoredPosition().X, container->AnchoredPosition().Y + offset});
}

void EventLeadersView::Dispose() {
    _disposableList.Dispose();
    if (auto* progress = _progress.Get()) progress->Dispose();
    _rows.Release();
    _data.reset();
}

}  // namespace UI::Screens::Events
