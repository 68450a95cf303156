#pragma once

// OfferCardView: a researcher's card as the shop's researcher offers and the offer card info
// dialog show it: the card's face (portrait, rarity frame, "Level N", the cards bar, stat and
// target icons) and, when the template has one, the rarity's name. It takes no taps.
//
// Init releases the previous binding and returns the view, as the binding's handle for the
// caller's list; Dispose (also on destruction) releases it.

#include <memory>

#include "BigNumbers/BigDouble.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class RectTransform;
class TemplateRegistry;
}  // namespace Platform::Ui

namespace UI::Views {

class OfferCardView final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    static constexpr const char* TemplateName = "OfferCard";

    struct Parts {
        Platform::Ui::Image& ManagerIcon;
        Elements::ProgressBarView& ProgressBar;
        Platform::Ui::Text& ProgressLabel;
        Elements::AbstractStateView& Frame;
        Platform::Ui::Text& LblLevel;
        Platform::Ui::Image& IconStat;
        Platform::Ui::Image& IconIndustry;
        Platform::Ui::Text* RareText;  // optional
    };

    explicit OfferCardView(Parts parts);

    OfferCardView& Init(std::shared_ptr<Models::Managers::IManagerCardData> card);
    void Dispose() override { _disposableList.Dispose(); }

    // Builds the card under `root` (300 x 420 units) with the rarity's name.
    static OfferCardView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnDestroy() override { Dispose(); }

private:
    void RefreshBar();

    Platform::Engine::WeakRef<Platform::Ui::Image> _managerIcon;
    Platform::Engine::WeakRef<Elements::ProgressBarView> _progressBar;
    Platform::Engine::WeakRef<Platform::Ui::Text> _progressLabel;
    Platform::Engine::WeakRef<Elements::AbstractStateView> _frame;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblLevel;
    Platform::Engine::WeakRef<Platform::Ui::Image> _iconStat;
    Platform::Engine::WeakRef<Platform::Ui::Image> _iconIndustry;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rareText;

    Platform::Rx::DisposableList _disposableList;
    BigDouble _cardsToUpgrade;
    BigDouble _cardsCount;
};

}  // namespace UI::Views
