/*
 * Turns a price into what a purchase button displays and runs. The constructor checks the price
 * first; a faulty one is logged and keeps the default view, a sound one goes to SetButtonView,
 * which picks icon, colour and label source. Label and Purchase later rely on that outcome:
 * _locale when one was taken, else _fixed, and _valid to let the action run.
 */
#include "UI/Views/Elements/PurchaseBtnData.h"

#include <string_view>
#include <utility>

#include "Game/Assets/IconsManager.h"
#include "Localization/LocalizationFacade.h"
#include "Localization/ReservedLocales.h"
#include "UI/Text/Formatter.h"
#include "log/EngineLog.h"

namespace UI::Views::Elements {

using Logic::Models::Game::Shop::ShopButtonColor;
using Scripts::Utils::MathUtils::BigDouble;

namespace {

// An absent part is no fault and gives false; only a part that is present with a missing or empty
// value counts as empty.
template <typename Id>
bool IsEmptyId(const std::optional<Id>& id) {
    return id && (!id->Value() || id->Value()->empty());
}

// Why a price cannot be offered on a button, or empty when it can.
std::string_view Fault(const TypedEntities::Price& price) {
    // Parts are checked even when the button would not show them: a price with a good ad placement
    // and a game-currency amount of -5 is refused, although the ad would have won the display.
    if (IsEmptyId(price.AdId())) return "an ad part without a placement";
    if (IsEmptyId(price.PurchaseId())) return "a product part without a product id";
    if (const auto& amount = price.GameCurrency()) {
        if (amount->Resource().IsEmpty()) return "a game-currency part without an item";
        const BigDouble qty = amount->Qty();
        if (BigDouble::IsNaN(qty) || BigDouble::IsInfinity(qty)) return "a non-finite amount";
        // A quantity of exactly 0 passes and is shown as an amount, not as the free label.
        if (qty < BigDouble(0)) return "a negative amount";
    }
    return {};
}

}  // namespace

PurchaseBtnData::PurchaseBtnData(TypedEntities::Price price, PurchaseAction purchase)
    : _purchase(std::move(purchase)), _fixed(std::string()), _price(std::move(price)) {
    // Reads the member, not the parameter, which has been moved from by now.
    if (const std::string_view fault = Fault(_price); !fault.empty()) {
        _valid = false;
        Platform::EngineLog::Error("A purchase button cannot show the price '" + _price.ToString() + "': " +
                                   std::string(fault));
        return;
    }
    SetButtonView();
}

PurchaseBtnData::~PurchaseBtnData() {
    if (_locale) _locale->Dispose();
}

void PurchaseBtnData::SetButtonView() {
    using Game::Assets::IconsManager;
    using Localization::LocalizationFacade;
    using Localization::ReservedLocales;
    // The order of the tests is the priority: a price with both an ad and an amount shows the ad.
    if (_price.AdId()) {
        _icon = IconsManager::GetIcon(*_price.AdId());
        _color = ShopButtonColor::Green;
        _locale = LocalizationFacade::Common().GetLocale(ReservedLocales::Video);
    } else if (const auto& amount = _price.GameCurrency()) {
        _icon = IconsManager::GetIcon(amount->Resource());
        _color = amount->Resource().Value() == "softcurrency" ? ShopButtonColor::Blue : ShopButtonColor::Green;
        _fixed.Set(UI::Text::Formatter::Format(amount->Qty(), 4));
    } else if (_price.PurchaseId()) {
        _color = ShopButtonColor::Yellow;
        _locale = LocalizationFacade::Iaps().GetIapLocale(*_price.PurchaseId());
    } else {
        _color = ShopButtonColor::Green;
        _locale = LocalizationFacade::Common().GetLocale(ReservedLocales::Free);
    }
}

const Platform::Rx::IReadOnlyReactiveProperty<std::string>& PurchaseBtnData::Label() const {
    // The reference belongs to the locale or to this object, so a label bound to it must be
    // released before this data is destroyed.
    if (_locale) return _locale->Locale();
    return _fixed;
}

void PurchaseBtnData::Purchase() {
    // The action gets the whole price, including parts the button did not show. An empty action is
    // skipped, as calling an empty std::function throws.
    if (_valid && _purchase) _purchase(_price);
}

}  // namespace UI::Views::Elements
