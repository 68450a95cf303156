/*
 * Binds one researcher card's data to a card face and builds that face from code. Init reads the
 * fixed traits once and subscribes to the changing ones, keeping the subscriptions in one list
 * that Dispose releases. The two card numbers meet in RefreshBar through fields. Build makes the
 * view that Init later fills.
 */
#include "UI/Views/OfferCardView.h"

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Views/CardFace.h"
#include "UI/Views/KeepLocale.h"
#include "UI/Views/ManagerCardView.h"
#include "Util/ObservableExtension.h"
#include "errors/NotNull.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;

namespace {

struct OfferStyle {
    static constexpr Platform::Ui::Vector2 RarityRect{104.0f, 40.0f};
    inline static const Platform::Ui::LabelStyle Rarity{28.0f, Color::Rgba(0xE6E9EFFF),
                                                        Platform::Ui::Alignment::MiddleCenter, false,
                                                        Platform::Ui::TextOverflow::Shrink, 16.0f};
};

}  // namespace

OfferCardView::OfferCardView(Parts parts)
    : _managerIcon(&parts.ManagerIcon),
      _progressBar(&parts.ProgressBar),
      _progressLabel(&parts.ProgressLabel),
      _frame(&parts.Frame),
      _lblLevel(&parts.LblLevel),
      _iconStat(&parts.IconStat),
      _iconIndustry(&parts.IconIndustry),
      _rareText(parts.RareText) {}

OfferCardView& OfferCardView::Init(std::shared_ptr<Models::Managers::IManagerCardData> card) {
    // Released before the null check, so a null card throws with the previous binding already
    // gone. Without this, the old card's subscriptions would keep writing to the same labels and
    // bar.
    Dispose();
    auto& data = *Platform::NotNull(card, "card");
    auto& levelText = CardFace::LevelText(_disposableList, data);
    if (auto* label = _lblLevel.Get()) _disposableList.Add(Util::ObservableExtension::BindText(levelText, *label));
    // An id with no icon sets an empty sprite name, so a reused view doesn't keep the previous
    // card's portrait.
    if (auto* icon = _managerIcon.Get())
        icon->SetSprite(Game::Assets::IconsManager::GetItemIcon(data.Id()).value_or(""));

    // Each number arrives on its own, so each callback stores its half and redraws with the
    // other's last value: with 20 needed, a count going from 5 to 6 redraws 6 against 20.
    _disposableList.Add(data.CardsToUpgrade().Subscribe([this](const BigDouble& needed) {
        _cardsToUpgrade = needed;
        RefreshBar();
    }));
    _disposableList.Add(data.CardsCount().Subscribe([this](const BigDouble& count) {
        _cardsCount = count;
        RefreshBar();
    }));
    if (auto* frame = _frame.Get()) CardFace::ShowRarity(*frame, data);
    if (auto* label = _rareText.Get()) {
        auto& rarity = KeepLocale(_disposableList, Localization::LocalizationFacade::Researchers().GetRarityLocale(data.Rarity()));
        _disposableList.Add(Util::ObservableExtension::BindText(rarity, *label));
    }
    if (auto* stat = _iconStat.Get()) stat->SetSprite(data.Stat().value_or(""));
    if (auto* target = _iconIndustry.Get()) target->SetSprite(data.Target().value_or(""));
    return *this;
}

void OfferCardView::RefreshBar() { CardFace::ShowBar(_progressBar.Get(), _progressLabel.Get(), _cardsCount, _cardsToUpgrade); }

OfferCardView& OfferCardView::Build(RectTransform& root) {
    using namespace Platform::Ui;
    const auto face = CardFace::BuildFace(root);
    // The rarity's name at the top, between the stat and target icons.
    auto& rarity = Label("Rarity", root, OfferStyle::Rarity);
    rarity.Node().Pin({0.5f, 1.0f}, {0.0f, -CardFace::FrameInset - 24.0f}, OfferStyle::RarityRect);
    // Parts is filled by position; Stat and Target both go to image members, so swapping them
    // would compile and show each in the other's place.
    return root.Owner().AddComponent<OfferCardView>(Parts{face.Portrait, face.BarView, face.BarLabel, face.Frame,
                                                         face.Level, face.Stat, face.Target, &rarity});
}

void OfferCardView::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(ManagerCardView::TemplateSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Views
