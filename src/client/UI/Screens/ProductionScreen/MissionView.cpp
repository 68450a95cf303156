/*
 * Binds one mission to its widgets. Icons and marker id are set once per Init, while description,
 * progress text, bar and state follow the data. The binding has three owners: the subscription
 * list, the progress locale and the progress bar, and Dispose has to release each of them.
 */
#include "UI/Screens/ProductionScreen/MissionView.h"

#include <optional>
#include <string>

#include "UI/Text/LocaleKeyExt.h"
#include "ui/Image.h"
#include "Util/ObservableExtension.h"

namespace UI::Screens::ProductionScreen {

MissionView::MissionView(const Parts& parts)
    : _states(&parts.States),
      _missionProgress(&parts.MissionProgress),
      _lblMissionProgress(&parts.LblMissionProgress),
      _lblMissionDescription(&parts.LblMissionDescription),
      _imgMission(&parts.ImgMission),
      _chestImage(&parts.ChestImage),
      _btnMission(&parts.BtnMission),
      _uiIdFiller(&parts.UiIdFiller) {}

void MissionView::Init(IMissionItemData& data) {
    Dispose();
    // A mission without an icon (a tutorial step's) hides the place: an image without a sprite is
    // a plain white square.
    const auto icon = [](Platform::Engine::WeakRef<Platform::Ui::Image>& ref, const std::optional<std::string>& sprite) {
        auto* image = ref.Get();
        if (!image) return;
        const bool has = sprite.has_value() && !sprite->empty();
        image->SetSprite(has ? *sprite : std::string());
        image->Owner().SetActive(has);
    };
    icon(_imgMission, data.TargetIcon());
    icon(_chestImage, data.ChestIcon());
    // Completed and Status drive the same state view. Status is subscribed last, so at binding a
    // Started or Completed status overrides what Completed has set.
    _disposableList += data.Completed().Subscribe([this](bool completed) {
        if (auto* states = _states.Get()) states->SetState(completed ? CompletedState : InProgressState);
    });
    if (auto* label = _lblMissionDescription.Get())
        _disposableList += data.Description().Subscribe([label = Platform::Engine::WeakRef<Platform::Ui::Text>(label)](const std::string& text) {
            if (auto* live = label.Get()) live->SetString(text);
        });
    _progressLocale = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ProgressKey));
    // Parameter "0" follows the current amount and "1" is fixed, so with a target of 10 only the
    // first number moves as progress goes from 3 to 4.
    _progressLocale->BindReactiveParam<IMissionItemData::BigDouble>("0", data.CurrentAmount()).BindStaticParam("1", data.TargetAmount());
    if (auto* label = _lblMissionProgress.Get()) _disposableList += Util::ObservableExtension::BindText(*_progressLocale, *label);
    if (auto* bar = _missionProgress.Get()) bar->Init(data.Progress());
    if (auto* button = _btnMission.Get()) _disposableList += button->Clicked().Subscribe([&data] { data.ClickMission(); });
    if (auto* filler = _uiIdFiller.Get()) filler->FillId(data.Id().ToString());
    _disposableList += data.Status().Subscribe([this](IMissionItemData::MissionStatus status) { SetState(status); });
}

// Statuses other than these two write nothing, so the look set earlier remains.
void MissionView::SetState(IMissionItemData::MissionStatus status) {
    auto* states = _states.Get();
    if (!states) return;
    if (status == IMissionItemData::MissionStatus::Started) states->SetState(InProgressState);
    if (status == IMissionItemData::MissionStatus::Completed) states->SetState(CompletedState);
}

// The label's subscription ends before the locale it reads from is released. Init calls this on a
// new view too, when there is no locale yet, hence the test; the reset keeps a second call from
// releasing the same locale again.
void MissionView::Dispose() {
    _disposableList.Dispose();
    if (_progressLocale) _progressLocale->Dispose();
    _progressLocale.reset();
    if (auto* bar = _missionProgress.Get()) bar->Dispose();
}

}  // namespace UI::Screens::ProductionScreen
