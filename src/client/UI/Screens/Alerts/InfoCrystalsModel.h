#pragma once

// InfoCrystalsModel: the missing-hard-currency dialog's model, made per failed purchase by
// DynamicModelsFactory::CreateNoHard and then given its services (Inject). It sends the player to
// the shop's hard-currency section:
// - RequireAmount = max(0, required - held), read at Inject;
// - Click calls back (when a callback is set), fires "p_iap_shop_enterCurrency" and closes; only
//   the first Click of a model does the first two. Close() hides the dialog and ends the name
//   text; safe to repeat.

#include <functional>
#include <memory>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "TypedEntities/ItemQuantity.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Text/ILocale.h"
#include "Utils/Color.h"

namespace UI::Screens::Alerts {

class InfoCrystalsModel final : public Core::AbstractDialogModel {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    InfoCrystalsModel(Balance::ItemQuantity required, std::function<void()> onClick);
    ~InfoCrystalsModel() override;

    // The analytics service is required (ArgumentNullError).
    void Inject(const GameLogic::Modules::Resource::IResourceModule& resources,
                std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics);

    const Balance::ItemQuantity& Required() const { return _required; }
    const Text::ILocale& NameLocale() const { return *_nameLocale; }
    const Util::Color& NameColor() const { return _nameColor; }
    const BigDouble& RequireAmount() const { return _requireAmount; }

    void Click();
    void Close() override;

private:
    Balance::ItemQuantity _required;
    std::function<void()> _onClick;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytic;
    std::shared_ptr<Text::ILocale> _nameLocale;
    Util::Color _nameColor{1.0F, 1.0F, 1.0F, 1.0F};
    BigDouble _requireAmount;
    bool _clicked = false;
};

}  // namespace UI::Screens::Alerts
