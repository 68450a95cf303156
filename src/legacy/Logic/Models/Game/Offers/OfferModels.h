#pragma once

// Paid offers: the common base (price tier, store product, contents, looks) and its five kinds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Game/Science/Science.h"
#include "PluginsIntegration/Payments/IapId.h"
#include "json/Fields.h"

namespace Logic::Models::Game::Offers {

enum class OfferType : std::int32_t { Standard = 0, Timehack = 1 };

// One entry of an offer's content: an item or a chest reward, and its amount.
class OfferReward final : public Protobuf::ProtoObject {
public:
    const Base::Model* Item = nullptr;
    Logic::Game::BigNumberPtr Amount;
};

class BaseOfferModel : public Base::Model {
public:
    PluginsIntegration::Payments::IapId IapId() const { return PluginsIntegration::Payments::IapId(_iapId.value_or("")); }
    // One amount per content entry, in order: an item as itself, a chest reward as its chest item,
    // each with the entry's own amount object. A missing list, entry or model, or a model of another
    // kind, is an InvalidOperationError.
    std::vector<Logic::Game::ItemAmountPtr> Content() const;

    std::optional<std::string> TierId;
    std::optional<std::string> Discount;
    std::optional<std::vector<std::shared_ptr<OfferReward>>> ContentRewards;
    Base::Ref::TextId TitleId;
    Base::Ref::TextId DescriptionId;
    Base::Ref::SpriteRef BackgroundSprite;
    Base::Ref::SpriteRef FrameSprite;
    std::optional<std::string> _iapId;
};

class LevelUpOfferModel final : public BaseOfferModel {
public:
    std::int32_t Level = 0;
    std::optional<std::string> WorldId;
};

class ManagerOffer final : public BaseOfferModel {
public:
    const Science::CardItem* Researcher = nullptr;
    std::int32_t Level = 0;
    std::optional<std::string> WorldID;
};

class PeriodicOffer final : public BaseOfferModel {
public:
    std::optional<std::string> ResearcherId;
    std::int32_t ResearcherLevel = 0;
};

class SpecialOfferModel final : public BaseOfferModel {
public:
    std::optional<std::string> WorldId;
};

class WeekendOfferModel final : public BaseOfferModel {
public:
    std::int32_t Week = 0;
    OfferType Type = OfferType::Standard;
};

}  // namespace Logic::Models::Game::Offers

// The names of the enum's members, as the JSON form writes them.
template <>
struct Platform::Json::EnumNames<Logic::Models::Game::Offers::OfferType> {
    static constexpr EnumName<Logic::Models::Game::Offers::OfferType> List[] = {
        {Logic::Models::Game::Offers::OfferType::Standard, "Standard"},
        {Logic::Models::Game::Offers::OfferType::Timehack, "Timehack"},
    };
};
