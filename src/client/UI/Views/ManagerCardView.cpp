#include "UI/Views/ManagerCardView.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/ReservedLocales.h"
#include "Tutorial/TutorialUiIds.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/CardBar.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/KeepLocale.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;

namespace {

struct CardStyle {
    static constexpr Platform::Ui::Vector2 Size{300.0f, 420.0f};
    static constexpr float FrameInset = 10.0f;
    static constexpr Platform::Ui::Vector2 PortraitSize{220.0f, 220.0f};
    static constexpr float PortraitY = -70.0f;
    static constexpr Platform::Ui::Vector2 SmallIcon{72.0f, 72.0f};
    static constexpr Platform::Ui::Vector2 BarSize{260.0f, 48.0f};
    static constexpr float BarY = 24.0f;
    static constexpr Platform::Ui::Vector2 LevelSize{180.0f, 50.0f};
    static constexpr float LevelY = 80.0f;
    static constexpr Color Inner = Color::Rgba(0x2A2F3AFF);
    static constexpr Color LockDim = Color::Rgba(0x00000099);
    inline static const Platform::Ui::LabelStyle Level{38.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                       false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Bar{30.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                     false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::BarStyle BarLook{"bar_back", Color::Rgba(0x14161CFF), "bar_fill",
                                                       Color::Rgba(0x4CAF50FF)};
};

// The frame's colour per rarity, in the enumeration's order.
const std::vector<Color>& FrameColors() {
    static const std::vector<Color> colors{Color::Rgba(0x9E9E9EFF), Color::Rgba(0x3D8BD9FF), Color::Rgba(0x9C4DCCFF),
                                           Color::Rgba(0xF2A900FF), Color::Rgba(0xE0533DFF), Color::Rgba(0x5FA86BFF),
                                           Color::Rgba(0x2FB5B0FF)};
    return colors;
}

}  // namespace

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

ManagerCardView& ManagerCardView::Init(std::shared_ptr<Models::Managers::IManagerCardData> card) {
    Dispose();
    auto& data = *Platform::NotNull(card, "card");
    if (auto* filler = _idFiller.Get()) filler->FillId(data.Id().ToString());

    _lvlLocale = Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::LevelLocale);
    KeepLocale(_disposableList, _lvlLocale).BindReactiveParam("0", data.Level());

    if (auto* button = _button.Get()) _buttonClick = button->Clicked().Subscribe([this] { OnButtonClick(); });
    if (auto* icon = _managerIcon.Get())
        icon->SetSprite(Game::Assets::IconsManager::GetItemIcon(data.Id()).value_or(""));

    _disposableList.Add(data.IsOwned().Subscribe([this](const bool& owned) {
        if (auto* gray = _grayscaledImage.Get()) gray->SetGrayscale(!owned);
    }));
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

    const int rarity = static_cast<int>(data.Rarity());
    if (auto* frame = _frame.Get()) {
        if (rarity < 0 || rarity >= RarityStates) {
            Platform::EngineLog::Error("The researcher card '" + data.Id().ToString() + "' has the unknown rarity " +
                                       std::to_string(rarity) + "; the first frame is shown");
            frame->SetState(0);
        } else {
            frame->SetState(rarity);
        }
    }
    _disposableList.Add(_lvlLocale->Locale().Subscribe([this](const std::string& text) {
        if (auto* label = _lblLevel.Get()) label->SetString(text);
    }));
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
        _cardClick = button->Clicked().Subscribe([weak = std::weak_ptr(card)] {
            if (auto live = weak.lock()) live->Clicked();
        });
    }
    return *this;
}

void ManagerCardView::Dispose() {
    _buttonClick.Dispose();
    if (auto* bar = _progressBar.Get()) bar->Dispose();
    _disposableList.Dispose();
    _lvlLocale.reset();
}

void ManagerCardView::OnButtonClick() {
    if (_onClick.HandlerCount() > 0) _onClick.Raise();
}

void ManagerCardView::UpdateReadyMarks() {
    const bool ready = _cardsCount >= _cardsToUpgrade;
    if (auto* mark = _readyToUpgrade.Get()) mark->SetActive(ready);
    if (auto* arrow = _upgradeArrow.Get()) arrow->SetActive(ready);
}

void ManagerCardView::RefreshBar() {
    if (auto* bar = _progressBar.Get()) bar->SetProgress(CardBar::Fill(_cardsCount, _cardsToUpgrade));
    if (auto* label = _progressLabel.Get()) label->SetString(CardBar::Label(_cardsCount, _cardsToUpgrade));
}

ManagerCardView& ManagerCardView::Build(RectTransform& root) {
    using namespace Platform::Ui;
    using S = CardStyle;
    root.SetSizeDelta(S::Size);
    auto& button = root.Add<Button>();
    root.Add<Image>().SetColor(Color::Clear()).SetRaycastTarget(true);

    auto& frameImage = Child("Frame", root).Stretch().Add<Image>("card_frame");
    frameImage.SetColor(FrameColors().front()).SetRaycastTarget(false);
    auto& frame = frameImage.Owner().AddComponent<Elements::StateColorView>(frameImage, FrameColors());
    Child("Inner", root).Stretch(Padding::All(S::FrameInset)).Add<Image>().SetColor(S::Inner).SetRaycastTarget(false);

    auto& portrait = Icon("Portrait", root, "");
    portrait.Node().Pin({0.5f, 1.0f}, {0.0f, S::PortraitY}, S::PortraitSize);
    portrait.SetRaycastTarget(false);
    auto& gray = portrait.Owner().AddComponent<Elements::GrayscaledImage>(portrait);

    auto& stat = Icon("Stat", root, "");
    stat.Node().Pin({0.0f, 1.0f}, {S::FrameInset + 8.0f, -S::FrameInset - 8.0f}, S::SmallIcon);
    stat.SetRaycastTarget(false);
    auto& target = Icon("Target", root, "");
    target.Node().Pin({1.0f, 1.0f}, {-S::FrameInset - 8.0f, -S::FrameInset - 8.0f}, S::SmallIcon);
    target.SetRaycastTarget(false);

    auto& level = Label("Level", root, S::Level);
    level.Node().Pin({0.5f, 0.0f}, {0.0f, S::LevelY}, S::LevelSize);

    auto& barFill = ProgressBar("Bar", root, S::BarLook);
    auto& barNode = *barFill.Node().Parent();
    barNode.Pin({0.5f, 0.0f}, {0.0f, S::BarY}, S::BarSize);
    auto& bar = barNode.Owner().AddComponent<Elements::ProgressBarView>(barFill);
    auto& barLabel = Label("Label", barNode, S::Bar);
    barLabel.Node().Stretch();

    auto& arrow = Icon("UpgradeArrow", barNode, "card_upgrade_arrow");
    arrow.Node().Pin({0.0f, 0.5f}, {-8.0f, 0.0f}, {56.0f, 56.0f});
    arrow.SetRaycastTarget(false);
    auto& ready = Icon("Ready", root, "card_ready");
    ready.Node().Pin({1.0f, 0.0f}, {-S::FrameInset - 6.0f, S::LevelY}, {50.0f, 50.0f});
    ready.SetRaycastTarget(false);

    auto& locked = Child("Locked", root).Stretch(Padding::All(S::FrameInset));
    locked.Add<Image>().SetColor(S::LockDim).SetRaycastTarget(false);
    auto& lockIcon = Icon("Icon", locked, "card_locked");
    lockIcon.Node().Pin({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    lockIcon.SetRaycastTarget(false);
    locked.Owner().SetActive(false);

    auto& marker = root.Add<Tutorial::UiIdMarker>();
    auto& filler = root.Owner().AddComponent<Tutorial::RuleUiIdFiller>(marker, Tutorial::TutorialUiIds::ManagerCardRule);

    return root.Owner().AddComponent<ManagerCardView>(Parts{button, portrait, &bar, barLabel, frame, level, stat,
                                                           target, &gray, &locked.Owner(), ready.Owner(),
                                                           arrow.Owner(), filler});
}

void ManagerCardView::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(TemplateSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Views
