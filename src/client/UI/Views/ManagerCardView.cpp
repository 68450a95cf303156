/*
 * Binds a prebuilt card to one data object at a time and forwards its taps to that object. Init
 * ends the earlier binding, writes the fixed values such as icons and rarity once, and subscribes
 * to the changing ones through a list that Dispose empties. The held and needed card counts arrive
 * separately and are kept in fields, from which the ready marks and the bar are both worked out.
 * Build creates the nodes and must come before Init; Register offers Build as a template.
 */
#include "UI/Views/ManagerCardView.h"

#include "Game/Assets/IconsManager.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Views/CardFace.h"
#include "Util/ObservableExtension.h"
#include "errors/NotNull.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;

namespace {

// Black at alpha 0x99, which is 153 of 255 or 60%, so the face stays visible under the locked
// cover.
struct CardStyle {
    static constexpr Color LockDim = Color::Rgba(0x00000099);
};

}  // namespace

// ProgressBar, GrayscaledImage and IsLocked come as pointers and the other parts as references.
// Every one is held weakly and looked up again at each use.
ManagerCardView::ManagerCardView(Parts parts)
    : _button(&parts.Button),
      _managerIcon(&parts.ManagerIcon),
      _progressBar(parts.ProgressBar),
      _progressLabel(&parts.ProgressLabel),
      _frame(&parts.Frame),
      _lblLevel(&parts.LblLevel),
      _iconStat(&parts.IconStat),
      _iconIndustry(&parts.IconIndustry),
      _grayscaledImage(parts.GrayscaledImage),
      _isLocked(parts.IsLocked),
      _readyToUpgrade(&parts.ReadyToUpgrade),
      _upgradeArrow(&parts.UpgradeArrow),
      _idFiller(&parts.IdFiller) {}

// Dispose runs before the null check, so null data leaves the card without its old bindings.
// Returns the view itself for chaining.
ManagerCardView& ManagerCardView::Init(std::shared_ptr<Models::Managers::IManagerCardData> card) {
    Dispose();
    auto& data = *Platform::NotNull(card, "card");
    if (auto* filler = _idFiller.Get()) filler->FillId(data.Id().ToString());

    auto& levelText = CardFace::LevelText(_disposableList, data);

    if (auto* button = _button.Get()) _buttonClick = button->Clicked().Subscribe([this] { OnButtonClick(); });
    // The sprite is set even when no icon is found, so a reused card does not keep the previous
    // portrait.
    if (auto* icon = _managerIcon.Get())
        icon->SetSprite(Game::Assets::IconsManager::GetItemIcon(data.Id()).value_or(""));

    _disposableList.Add(data.IsOwned().Subscribe([this](const bool& owned) {
        if (auto* gray = _grayscaledImage.Get()) gray->SetGrayscale(!owned);
    }));
    // Either number can change alone, so both handlers store their own and then redo the marks and
    // the bar from the pair.
    _disposableList.Add(data.CardsToUpgrade().Subscribe([this](const BigDouble& needed) {
        _cardsToUpgrade = needed;
        UpdateReadyMarks();
        RefreshBar();
    }));
    _disposableList.Add(data.CardsCount().Subscribe([this](const BigDouble& count) {
        _cardsCount = count;
        UpdateReadyMarks();
        RefreshBar();
    }));

    if (auto* frame = _frame.Get()) CardFace::ShowRarity(*frame, data);
    if (auto* label = _lblLevel.Get()) _disposableList.Add(Util::ObservableExtension::BindText(levelText, *label));
    _disposableList.Add(data.IsLocked().Subscribe([this](const bool& locked) {
        if (auto* mark = _isLocked.Get()) mark->SetActive(locked);
    }));
    if (auto* stat = _iconStat.Get()) stat->SetSprite(data.Stat().value_or(""));
    if (auto* target = _iconIndustry.Get()) target->SetSprite(data.Target().value_or(""));

    // The card data's Clicked becomes the button's only listener (OnButtonClick included), so a tap
    // is reported once, through the card data.
    if (auto* button = _button.Get()) {
        _buttonClick.Dispose();
        button->Clicked().Clear();
        // This subscription outlives Dispose, so it holds the data weakly: it does not prolong the
        // data's life, and a tap after the data is gone does nothing.
        _cardClick = button->Clicked().Subscribe([weak = std::weak_ptr(card)] {
            if (auto live = weak.lock()) live->Clicked();
        });
    }
    return *this;
}

void ManagerCardView::Dispose() {
    _buttonClick.Dispose();
    // Init puts no entry for the bar into the list, so it is disposed here by itself.
    if (auto* bar = _progressBar.Get()) bar->Dispose();
    _disposableList.Dispose();
}

void ManagerCardView::OnButtonClick() {
    if (_onClick.HandlerCount() > 0) _onClick.Raise();
}

void ManagerCardView::UpdateReadyMarks() {
    // Reaching the need is enough: 10 held of 10 is ready, 9 of 10 is not. A need of 0 counts as
    // ready even with 0 held.
    const bool ready = _cardsCount >= _cardsToUpgrade;
    if (auto* mark = _readyToUpgrade.Get()) mark->SetActive(ready);
    if (auto* arrow = _upgradeArrow.Get()) arrow->SetActive(ready);
}

void ManagerCardView::RefreshBar() { CardFace::ShowBar(_progressBar.Get(), _progressLabel.Get(), _cardsCount, _cardsToUpgrade); }

ManagerCardView& ManagerCardView::Build(RectTransform& root) {
    using namespace Platform::Ui;
    auto& button = root.Add<Button>();
    root.Add<Image>().SetColor(Color::Clear()).SetRaycastTarget(true);
    const auto face = CardFace::BuildFace(root);
    auto& gray = face.Portrait.Owner().AddComponent<Elements::GrayscaledImage>(face.Portrait);

    auto& arrow = Icon("UpgradeArrow", face.Bar, "card_upgrade_arrow");
    arrow.Node().Pin({0.0f, 0.5f}, {-8.0f, 0.0f}, {56.0f, 56.0f});
    arrow.SetRaycastTarget(false);
    auto& ready = Icon("Ready", root, "card_ready");
    ready.Node().Pin({1.0f, 0.0f}, {-CardFace::FrameInset - 6.0f, CardFace::LevelY}, {50.0f, 50.0f});
    ready.SetRaycastTarget(false);

    // The inset leaves the rim of the card undimmed. Raycasts are off on the cover and its icon,
    // so a locked card still takes taps.
    auto& locked = Child("Locked", root).Stretch(Padding::All(CardFace::FrameInset));
    locked.Add<Image>().SetColor(CardStyle::LockDim).SetRaycastTarget(false);
    auto& lockIcon = Icon("Icon", locked, "card_locked");
    lockIcon.Node().Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    lockIcon.SetRaycastTarget(false);
    locked.Owner().SetActive(false);

    auto& marker = root.Add<Tutorial::UiIdMarker>();
    auto& filler = root.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, Tutorial::TutorialUiIds::ManagerCardRule);

    // Parts is filled by position. Ready and arrow share a type, as do the stat and target images,
    // so swapping them would still compile.
    return root.Owner().AddComponent<ManagerCardView>(Parts{button, face.Portrait, &face.BarView, face.BarLabel,
                                                           face.Frame, face.Level, face.Stat, face.Target, &gray,
                                                           &locked.Owner(), ready.Owner(), arrow.Owner(), filler});
}

void ManagerCardView::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(TemplateSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Views
