#pragma once

// IManagerInfoScreenData / ManagerInfoScreenData: the manager info dialog's data about one
// researcher: its name, quote and description texts, level, card, target and stat icons, whether
// it automates a generator (mod type GenManagerAndSpeedMult only), the stat's text at its level and
// at the next one, and the next level's price with the currency's icon. A stat without a value for
// the type (TryGetModTypeValue gives none) gives empty stat texts. Upgrade runs the action given at
// construction; ToNoCards and ToShop do nothing. Dispose (also in the destructor) releases the texts
// and the subscriptions; the last values stay readable.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Text/ILocale.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Models::Managers {

class IManagerInfoScreenData {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Sprite = std::optional<std::string>;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;

    virtual ~IManagerInfoScreenData() = default;

    virtual const ReadOnly<std::string>& Title() const = 0;
    virtual const ReadOnly<TypedEntities::Level>& Level() const = 0;
    virtual const std::shared_ptr<IManagerCardData>& Card() const = 0;
    virtual const ReadOnly<std::string>& Description() const = 0;
    virtual const Sprite& Target() const = 0;
    virtual const ReadOnly<std::string>& ShortDesc() const = 0;
    virtual const ReadOnly<bool>& IsAutomate() const = 0;
    virtual const ReadOnly<bool>& CanUpgrade() const = 0;
    virtual const ReadOnly<std::string>& CurrentBonus() const = 0;
    virtual const ReadOnly<std::string>& NextBonus() const = 0;
    virtual const Sprite& BonusIcon() const = 0;
    virtual const ReadOnly<BigDouble>& UpgradePrice() const = 0;
    virtual const Sprite& UpgradeCurrency() const = 0;
    virtual void Upgrade() = 0;
    virtual void ToNoCards() = 0;
    virtual void ToShop() = 0;
};

class ManagerInfoScreenData final : public IManagerInfoScreenData, public Platform::Rx::IDisposable {
public:
    using IResearcher = GameLogic::Modules::Researchers::IResearcher;
    using UpgradeAction = std::function<void(const std::shared_ptr<IResearcher>&)>;

    // Throws ArgumentNullError for an empty researcher or factory.
    ManagerInfoScreenData(std::shared_ptr<IResearcher> researcher, const ICardDataFactory& cardDataFactory,
                          UpgradeAction upgrade);
    ~ManagerInfoScreenData() override { Dispose(); }

    const ReadOnly<std::string>& Title() const override { return _title->Locale(); }
    const ReadOnly<TypedEntities::Level>& Level() const override { return _researcher->Level(); }
    const std::shared_ptr<IManagerCardData>& Card() const override { return _card; }
    const ReadOnly<std::string>& Description() const override { return _description->Locale(); }
    const Sprite& Target() const override { return _target; }
    const ReadOnly<std::string>& ShortDesc() const override { return _shortDesc->Locale(); }
    const ReadOnly<bool>& IsAutomate() const override { return _isAutomate; }
    const ReadOnly<bool>& CanUpgrade() const override { return _researcher->CanUpgrade(); }
    const ReadOnly<std::string>& CurrentBonus() const override { return _current.Shown; }
    const ReadOnly<std::string>& NextBonus() const override { return _next.Shown; }
    const Sprite& BonusIcon() const override { return _bonusIcon; }
    const ReadOnly<BigDouble>& UpgradePrice() const override { return _upgradePrice; }
    const Sprite& UpgradeCurrency() const override { return _upgradeCurrency; }
    void Upgrade() override;
    void ToNoCards() override {}
    void ToShop() override {}

    void Dispose() override;

private:
    // A stat's value, its format text with the value bound, and the text shown: empty while the
    // type gives no value.
    struct BonusText {
        Platform::Rx::ReactiveProperty<BigDouble> Value{BigDouble(0.0)};
        std::optional<bool> HasValue;
        std::shared_ptr<Text::ILocale> Format;
        Platform::Rx::ReactiveProperty<std::string> Shown{std::string()};
        void Set(const std::optional<BigDouble>& value);
        void Show();
    };

    void OnLevel(TypedEntities::Level level);
    void BindBonus(BonusText& bonus);

    std::shared_ptr<IResearcher> _researcher;
    UpgradeAction _upgrade;
    Sprite _upgradeCurrency;
    Sprite _bonusIcon;
    std::shared_ptr<Text::ILocale> _title;
    std::shared_ptr<Text::ILocale> _description;
    std::shared_ptr<Text::ILocale> _shortDesc;
    std::shared_ptr<ManagerCardData> _cardData;
    std::shared_ptr<IManagerCardData> _card;
    Sprite _target;
    BonusText _current;
    BonusText _next;
    Platform::Rx::ReactiveProperty<BigDouble> _upgradePrice{BigDouble(0.0)};
    Platform::Rx::ReactiveProperty<bool> _isAutomate{false};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Models::Managers
