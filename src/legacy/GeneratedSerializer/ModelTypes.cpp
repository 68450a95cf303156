/*
 * Describes the game's config and save records to the serializer: for a C++ type, a message with
 * its name, numbered members and, unless it is abstract, a factory, plus codecs for four small
 * value types. The constructor of ModelMessages fills the messages, and Models keeps one instance
 * for the rest of the run. ModelBindings ties messages and codecs to registry keys, while
 * ModelMessage hands out a few messages by key. Messages refer to their subtypes by address and to
 * other models by registry key, so the instance must stay in place and the keys must agree
 * throughout.
 */
#include "GeneratedSerializer/ModelTypes.h"

#include <algorithm>
#include <typeindex>

#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BattlePass/BpRewardModel.h"
#include "Logic/Game/StateRecords.h"
#include "Logic/Models/Game/Caravan/CaravanModels.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Events/EventModels.h"
#include "Logic/Models/Game/Offers/OfferModels.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/Science/ScienceManagerConfig.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "Logic/Models/Game/WorldModels.h"
#include "Logic/Models/Base/ModelAssets.h"
#include "Logic/Models/Base/ModelPackage.h"
#include "Logic/Models/Base/Ref/AssetRef.h"
#include "Logic/Models/Base/Ref/SpriteRef.h"
#include "Logic/Models/Base/Ref/TextId.h"
#include "Logic/Models/Game/Caravan/CaravanTiming.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Player/ShopState.h"
#include "GeneratedSerializer/StateMembers.h"
#include "Protobuf/JsonProtoReader.h"
#include "Protobuf/JsonProtoWriter.h"
#include "Protobuf/MemberTable.h"

namespace Protobuf {

// The battle-pass mission kinds are written by their member names in the JSON form.
namespace Members {
// Must stay ahead of the ModelMessages constructor, whose field for BpMissionModel::Type is of
// this enum: C++ doesn't allow a template to be specialized after a use that would have
// instantiated it.
template <>
struct EnumNames<Logic::Game::BattlePass::BpMissionType> {
    static std::span<const EnumName> Get() {
        // Static storage keeps the array alive after Get returns, since the span merely points at
        // it. The values run from 0 to 19 without a gap and equal the place in the list, so RankUp
        // is 9 and EventRankUp is 19.
        static constexpr EnumName names[] = {
            {"None", 0}, {"PurchaseProducer", 1}, {"UnlockProducer", 2}, {"UnlockIndustry", 3}, {"OwnScience", 4},
            {"CollectScience", 5}, {"SpendScience", 6}, {"OpenChest", 7}, {"CollectRankMission", 8}, {"RankUp", 9},
            {"CollectCard", 10}, {"PromoteManager", 11}, {"EventPurchaseProducer", 12}, {"EventUnlockProducer", 13},
            {"EventUnlockIndustry", 14}, {"EventCollectScience", 15}, {"EventSpendScience", 16}, {"EventCollectCard", 17},
            {"EventPromoteManager", 18}, {"EventRankUp", 19}};
        return names;
    }
};
}  // namespace Members

using namespace Logic::Game;
using namespace Logic::Game::BattlePass;
using namespace Logic::Models::Game::Items;
using Logic::Models::Base::Model;
using Logic::Models::Base::ModelAssets;
using Logic::Models::Base::ModelData;
using Logic::Models::Base::ModelPackage;
using Logic::Models::Base::Ref::AssetRef;
using Logic::Models::Base::Ref::SpriteRef;
using Logic::Models::Base::Ref::TextId;
using Logic::Models::Game::Caravan::CaravanTiming;
using Logic::Models::Game::TimeSkip::TimeSkipItem;
using namespace Logic::Player;
using namespace Logic::Models::Game;
using namespace Logic::Models::Game::Ranks;
using namespace Logic::Models::Game::Science;
using namespace Logic::Models::Game::Shop;
using namespace Logic::Models::Game::Offers;
using namespace Logic::Models::Game::Events;
using namespace Logic::Models::Game::Requirements;
using Logic::Models::Game::Caravan::CaravanReward;
using Logic::Models::Game::Caravan::CaravanSettings;

namespace {

const TypeRow* Row(std::int32_t key) { return TypeRegistry::Find(key); }

// Fills what constructible types have in common: the name, a factory that returns a new shared C,
// and the instance test. C must be default-constructible, so an abstract class can't go through
// here. Members, Includes and AfterRead are left for the caller to set.
template <typename C>
void Class(MessageType& type, std::string_view name) {
    type.Name = name;
    type.Create = [] { return std::make_shared<C>(); };
    type.IsInstance = Members::IsA<C>;
}

// A value type of one optional string, as field 1.
template <typename V, std::optional<std::string> V::*M>
void WriteOneString(const V& value, ProtoWriter& writer) {
    // A null string writes nothing at all, while an empty one still gets a header and a
    // zero-length text, so the two stay apart in the data. Reading a null back leaves the text
    // that the target already had.
    if (!(value.*M)) return;
    ProtoWriter::WriteFieldHeader(1, WireType::String, writer);
    ProtoWriter::WriteString(*(value.*M), writer);
}
// Starts from the given value and returns it updated, so a missing field 1 keeps the given text.
// If field 1 occurs twice, the later text wins.
template <typename V, std::optional<std::string> V::*M>
V ReadOneString(ProtoReader& reader, V value) {
    // A header of 0 ends the loop. Unknown fields have to be skipped, or the next header would be
    // read from the middle of their data.
    while (const int field = reader.ReadFieldHeader()) {
        if (field == 1) value.*M = reader.ReadString();
        else reader.SkipField();
    }
    return value;
}

// Zeros are left out, field by field. A timing of 30 and 0 writes field 1 alone, so ReadTiming
// sets Interval to 30 and keeps the Variance of its starting value, which is 0 again only if it
// started at 0.
void WriteTiming(const CaravanTiming& value, ProtoWriter& writer) {
    if (value.Interval != 0.0) {
        ProtoWriter::WriteFieldHeader(1, WireType::Fixed64, writer);
        ProtoWriter::WriteDouble(value.Interval, writer);
    }
    if (value.Variance != 0.0) {
        ProtoWriter::WriteFieldHeader(2, WireType::Fixed64, writer);
        ProtoWriter::WriteDouble(value.Variance, writer);
    }
}
// The two fields may come in either order, and one that is missing keeps the number of the value
// passed in.
CaravanTiming ReadTiming(ProtoReader& reader, CaravanTiming value) {
    while (const int field = reader.ReadFieldHeader()) {
        if (field == 1) value.Interval = reader.ReadDouble();
        else if (field == 2) value.Variance = reader.ReadDouble();
        else reader.SkipField();
    }
    return value;
}

// The JSON form of the one-string records: an object holding the one property when the text is
// there, {} when it is null; read from the given text, which {} keeps.
constexpr char KeyProperty[] = "Key";
// Named arrays are needed here because a string literal can't be a template argument, and the JSON
// functions below take their property and tag as pointer arguments of the template.
constexpr char PathProperty[] = "Path";
// The tags serve twice: the JSON readers pass them to ReadJsonRecord, and Text, Sprite and Asset
// pass them as the declared type of a member, so both uses share one spelling.
constexpr char TextIdTag[] = "Logic.Models.Base.Ref.TextId";
constexpr char SpriteRefTag[] = "Logic.Models.Base.Ref.SpriteRef";
constexpr char AssetRefTag[] = "Logic.Models.Base.Ref.AssetRef";

template <typename V, std::optional<std::string> V::*M, const char* Property>
void WriteOneStringJson(const V& value, JsonProtoWriter& writer) {
    writer.WriteStartObject();
    if (value.*M) {
        writer.WritePropertyName(Property);
        JsonProtoWriter::WriteString(std::string_view(*(value.*M)), writer);
    }
    writer.WriteEndObject();
}
template <typename V, std::optional<std::string> V::*M, const char* Property, const char* Tag>
V ReadOneStringJson(JsonProtoReader& reader, V value) {
    Members::ReadJsonRecord(reader, Tag, [&](std::string_view name) {
        // Property is a char pointer but name is a string_view, so this compares characters and
        // not addresses. Returning false leaves the property's value unread and reports that the
        // name isn't part of this record.
        if (name != Property) return false;
        value.*M = reader.ReadString();
        return true;
    });
    return value;
}

// Unlike WriteTiming, this writes both numbers even when they are 0, so reading the JSON back
// replaces the target's old numbers.
void WriteTimingJson(const CaravanTiming& value, JsonProtoWriter& writer) {
    writer.WriteStartObject();
    writer.WritePropertyName("Interval");
    JsonProtoWriter::WriteDouble(value.Interval, writer);
    writer.WritePropertyName("Variance");
    JsonProtoWriter::WriteDouble(value.Variance, writer);
    writer.WriteEndObject();
}
// An absent property keeps the given value's number.
CaravanTiming ReadTimingJson(JsonProtoReader& reader, CaravanTiming value) {
    // The type name has Karavan with a K although the C++ class is CaravanTiming; the caravan
    // settings table declares its timings with the same string. Such names are data and don't
    // follow a rename of the C++ class.
    Members::ReadJsonRecord(reader, "Logic.Models.Game.Karavan.KaravanTiming", [&](std::string_view name) {
        if (name == "Interval") value.Interval = reader.ReadDouble();
        else if (name == "Variance") value.Variance = reader.ReadDouble();
        else return false;
        return true;
    });
    return value;
}

// The binary and JSON codecs of one value type.
template <typename V>
struct ValueCodec {
    // Plain function pointers, so a codec is a constant without state. Both readers take a
    // starting value and return the updated one, which is how parts missing from the input keep
    // their old content.
    void (*Write)(const V&, ProtoWriter&);
    V (*Read)(ProtoReader&, V);
    void (*WriteJson)(const V&, JsonProtoWriter&);
    V (*ReadJson)(JsonProtoReader&, V);
};
// One set of templates serves TextId, SpriteRef and AssetRef; the member pointer, property name
// and tag make the difference. In the binary form the three look alike, one string in field 1, so
// the type must be known from the table that holds the value.
constexpr ValueCodec<TextId> TextIdCodec{WriteOneString<TextId, &TextId::Key>, ReadOneString<TextId, &TextId::Key>,
                                         WriteOneStringJson<TextId, &TextId::Key, KeyProperty>,
                                         ReadOneStringJson<TextId, &TextId::Key, KeyProperty, TextIdTag>};
constexpr ValueCodec<SpriteRef> SpriteRefCodec{WriteOneString<SpriteRef, &SpriteRef::Path>, ReadOneString<SpriteRef, &SpriteRef::Path>,
                                               WriteOneStringJson<SpriteRef, &SpriteRef::Path, PathProperty>,
                                               ReadOneStringJson<SpriteRef, &SpriteRef::Path, PathProperty, SpriteRefTag>};
constexpr ValueCodec<AssetRef> AssetRefCodec{WriteOneString<AssetRef, &AssetRef::Path>, ReadOneString<AssetRef, &AssetRef::Path>,
                                             WriteOneStringJson<AssetRef, &AssetRef::Path, PathProperty>,
                                             ReadOneStringJson<AssetRef, &AssetRef::Path, PathProperty, AssetRefTag>};
constexpr ValueCodec<CaravanTiming> TimingCodec{WriteTiming, ReadTiming, WriteTimingJson, ReadTimingJson};

// Puts the codec into the order ValueMember takes: the binary pair before the declared type name,
// the JSON pair after it. The functions are passed as pointer copies, so the member doesn't depend
// on the codec object.
template <typename T, typename V>
Member Value(std::int32_t field, std::string_view name, V T::*member, const ValueCodec<V>& codec, std::string_view declared) {
    return Members::ValueMember(field, name, member, codec.Write, codec.Read, declared, codec.WriteJson, codec.ReadJson);
}
template <typename T, typename V>
Member Values(std::int32_t field, std::string_view name, std::optional<std::vector<V>> T::*member, const ValueCodec<V>& codec,
              std::string_view declared) {
    return Members::RepeatedValues(field, name, member, codec.Write, codec.Read, declared, codec.WriteJson, codec.ReadJson);
}
template <typename T>
Member Text(std::int32_t field, std::string_view name, TextId T::*member) {
    return Value(field, name, member, TextIdCodec, TextIdTag);
}
template <typename T>
Member Sprite(std::int32_t field, std::string_view name, SpriteRef T::*member) {
    return Value(field, name, member, SpriteRefCodec, SpriteRefTag);
}
template <typename T>
Member Asset(std::int32_t field, std::string_view name, AssetRef T::*member) {
    return Value(field, name, member, AssetRefCodec, AssetRefTag);
}

// Builds the binding of a type that is written by functions and not through a member table. Its
// message pointer is therefore null, the reverse of what the bind helper in ModelBindings makes.
template <typename V>
TypeBinding ValueBinding(std::int32_t key, const ValueCodec<V>& codec) {
    // The lambdas adapt the typed functions to ProtoValue. They capture the function pointers by
    // copy and so don't refer to the codec argument later. std::get insists on V: a ProtoValue
    // that holds another type throws and isn't converted. The closing V{} is a default value of
    // the type.
    TypeBinding binding{key, typeid(V), nullptr, false,
                        [write = codec.Write](const ProtoValue& value, ProtoWriter& writer) { write(std::get<V>(value), writer); },
                        [read = codec.Read](ProtoReader& reader, ProtoValue value) { return ProtoValue(read(reader, std::get<V>(value))); }, V{}};
    binding.WriteJsonValue = [write = codec.WriteJson](const ProtoValue& value, JsonProtoWriter& writer) { write(std::get<V>(value), writer); };
    binding.ReadJsonValue = [read = codec.ReadJson](JsonProtoReader& reader, ProtoValue value) {
        return ProtoValue(read(reader, std::get<V>(value)));
    };
    return binding;
}

}  // namespace

// Holds one message per record type. Includes stores the addresses of sibling messages and the
// bindings store addresses as well, so an instance must not be copied or moved after it is built:
// the copy's tables would still point into the first one.
struct ModelMessages {
    MessageType BigNumberType, ItemAmountType;
    MessageType ItemType, IndustryItemType, ChestItemType, InAppItemType, VideoItemType, TimeSkipItemType;
    MessageType CaravanStateType, PlannedOfferType, OffersStateType, PendingPurchaseType, X2BoosterType, TutorialType;
    MessageType ShopStateType, ShopManagersOfferType, ShopManagerSlotType, ShopCooldownType;
    MessageType ManagerConfigType, RankManagerConfigType, ScienceManagerConfigType, TradeManagerConfigType;
    MessageType GameModelType, WorldModelType, IndustryModelType, ChestRewardType, RuleType;
    MessageType RankConfigType, MissionModelType, RequirementType, HaveResourceType, HaveRankType;
    MessageType CardItemType, RarityConfigType, UpgradeCostType;
    MessageType ShopConfigType, ShopItemType, TierIapPriceType, CardPriceType, CardSlotChanceType, CardRarityCountType;
    MessageType BaseOfferType, OfferRewardType, LevelUpOfferType, ManagerOfferType, PeriodicOfferType, SpecialOfferType, WeekendOfferType;
    MessageType CaravanSettingsType, CaravanRewardType, EventSchedulerType, EventRewardsConfigType;
    MessageType EventProgressType, EventRewardType, EventLeaderboardType, LeaderboardTimingType;
    MessageType BattlePassConfigType, BpMissionModelType, BpRewardModelType;
    MessageType ModelPackageType, ModelDataType, ModelAssetsType;


    // Nests a BigNumber in the owner's message. This and the two helpers below need the instance
    // for its messages, while the link helpers after them are static because they work from
    // registry rows.
    template <typename T>
    Member Number(std::int32_t field, std::string_view name, BigNumberPtr T::*member) const {
        return Members::MessageMember(field, name, member, BigNumberType, "Logic.Game.BigNumber");
    }
    template <typename T>
    Member Amount(std::int32_t field, std::string_view name, ItemAmountPtr T::*member) const {
        return Members::MessageMember(field, name, member, ItemAmountType, "Logic.Game.ItemAmount");
    }
    template <typename T>
    Member Amounts(std::int32_t field, std::string_view name, ItemAmountList T::*member) const {
        return Members::RepeatedMessages(field, name, member, ItemAmountType, "Logic.Game.ItemAmount");
    }
    // A link to another model, described by its registry row and not by a message of this struct.
    // A table can thus name a type whose message is filled later, and links can run in a circle:
    // IndustryItem holds amounts, and an amount links back to Item by key 14. The key must have a
    // row, because its full name is read at once.
    template <typename T, typename P>
    static Member Ref(std::int32_t field, std::string_view name, P T::*member, std::int32_t key) {
        const TypeRow* row = Row(key);
        return Members::ReferenceMember(field, name, member, row, row->FullName);
    }
    // A member typed as any config model.
    template <typename T, typename P>
    static Member AnyRef(std::int32_t field, std::string_view name, P T::*member) {
        // The row is null because the table can't name one type for the target; the base class
        // name is declared in its place.
        return Members::ReferenceMember(field, name, member, nullptr, "Logic.Models.Base.Model");
    }
    template <typename T, typename P>
    static Member Refs(std::int32_t field, std::string_view name, std::optional<std::vector<P>> T::*member, std::int32_t key) {
        const TypeRow* row = Row(key);
        return Members::RepeatedReferences(field, name, member, row, row->FullName);
    }

    // Fills the messages one after another. A nested message is filled before a table that holds
    // it, such as Rule before ChestReward, while links by key may look ahead. In the binary form a
    // field is known by its number and not by its name, so a number already in saved data must
    // keep its member, and a new member needs an unused number.
    ModelMessages() {
        Class<BigNumber>(BigNumberType, "Logic.Game.BigNumber");
        BigNumberType.Members = {Members::Field(1, "_mantissa", &BigNumber::_mantissa), Members::Field(2, "_exponent", &BigNumber::_exponent)};
        // Initialize depends on the mantissa and exponent from the input, so it can't run in the
        // factory, where neither has been read yet. The static_cast relies on this hook sitting on
        // BigNumber's own message, whose factory makes a BigNumber.
        BigNumberType.AfterRead = [](ProtoObject& number, IProtoContext*) { static_cast<BigNumber&>(number).Initialize(); };

        Class<ItemAmount>(ItemAmountType, "Logic.Game.ItemAmount");
        ItemAmountType.Members = {Ref(1, "Item", &ItemAmount::Item, 14), Number(2, "Amount", &ItemAmount::Amount)};

        // Base of the item family. The five fields here belong to every item, and a subtype's
        // table counts from 1 again for what it adds: field 1 is Name here but Production in
        // IndustryItem.
        Class<Item>(ItemType, "Logic.Models.Game.Items.Item");
        ItemType.Members = {Members::Field(1, "Name", &Model::Name), Sprite(2, "Icon", &Item::Icon), Text(3, "TitleId", &Item::TitleId),
                            Text(4, "DescriptionId", &Item::DescriptionId), Members::Field(5, "_titleColor", &Item::_titleColor)};
        Class<IndustryItem>(IndustryItemType, "Logic.Models.Game.Items.IndustryItem");
        IndustryItemType.Members = {Amount(1, "Production", &IndustryItem::Production),
                                    Members::Field(2, "ProductionTime", &IndustryItem::ProductionTime),
                                    Amounts(3, "_unlockRequirements", &IndustryItem::_unlockRequirements),
                                    Amounts(4, "_visibleRequirements", &IndustryItem::_visibleRequirements),
                                    Amounts(5, "_cost", &IndustryItem::_cost),
                                    Number(6, "ScienceAmount", &IndustryItem::ScienceAmount)};
        Class<ChestItem>(ChestItemType, "Logic.Models.Game.Items.ChestItem");
        ChestItemType.Members = {Sprite(1, "IconMedium", &ChestItem::IconMedium), Sprite(2, "IconSmall", &ChestItem::IconSmall)};
        // InAppItem and VideoItem have no members of their own, so their tables stay empty. In
        // Item's message they are told apart by their include numbers, 104 and 105.
        Class<InAppItem>(InAppItemType, "Logic.Models.Game.Items.InAppItem");
        Class<VideoItem>(VideoItemType, "Logic.Models.Game.Items.VideoItem");
        Class<TimeSkipItem>(TimeSkipItemType, "Logic.Models.Game.TimeSkip.TimeSkipItem");
        // No field 2: the skip's own text ids are fields 3 and 4, as the Item's are in its message.
        TimeSkipItemType.Members = {Members::Field(1, "Duration", &TimeSkipItem::Duration), Text(3, "TitleId", &TimeSkipItem::TitleId),
                                    Text(4, "DescriptionId", &TimeSkipItem::DescriptionId)};

        // The data name has Karavan with a K in both namespace and class, unlike the C++ type.
        // NextReward is a plain field and not a link by key to a CaravanReward.
        Class<Logic::Game::Caravan::CaravanState>(CaravanStateType, "Logic.Game.Karavan.KaravanState");
        CaravanStateType.Members = {Members::Field(1, "NextResetTime", &Logic::Game::Caravan::CaravanState::NextResetTime),
                                    Members::Field(2, "NextShowTime", &Logic::Game::Caravan::CaravanState::NextShowTime),
                                    Members::Repeated(3, "AdRewardsLeft", &Logic::Game::Caravan::CaravanState::AdRewardsLeft),
                                    Members::Field(4, "NextReward", &Logic::Game::Caravan::CaravanState::NextReward)};
        // Model is declared with key 350, the abstract offer base, so the table doesn't tie a
        // planned offer to one kind of offer.
        Class<PlannedOffer>(PlannedOfferType, "Logic.Game.PlannedOffer");
        PlannedOfferType.Members = {Members::Field(1, "Id", &PlannedOffer::Id), Members::Field(2, "StartTime", &PlannedOffer::StartTime),
                                    Members::Field(3, "EndTime", &PlannedOffer::EndTime), Ref(4, "Model", &PlannedOffer::Model, 350)};
        // Both lists hold the same message type and are told apart by field number, so an offer
        // can move from one to the other without changing shape. WeekNumber goes through
        // StateMembers::Always, the one number in these tables declared that way.
        Class<OffersState>(OffersStateType, "Logic.Game.OffersState");
        OffersStateType.Members = {
            StateMembers::List(1, "ActiveOffers", &OffersState::ActiveOffers, PlannedOfferType, "Logic.Game.PlannedOffer"),
            StateMembers::List(2, "PlannedOffers", &OffersState::PlannedOffers, PlannedOfferType, "Logic.Game.PlannedOffer"),
            StateMembers::Always(3, "WeekNumber", &OffersState::WeekNumber)};
        // Item links to a ShopItem by key 300 and not to an Item by key 14, in spite of its name.
        // Offer links to the offer base, key 350.
        Class<PendingPurchaseInfo>(PendingPurchaseType, "Logic.Game.PendingPurhcaseInfo");
        PendingPurchaseType.Members = {Members::Field(1, "Iap", &PendingPurchaseInfo::Iap), Ref(2, "Item", &PendingPurchaseInfo::Item, 300),
                                       Ref(3, "Offer", &PendingPurchaseInfo::Offer, 350)};
        Class<X2BoosterState>(X2BoosterType, "Logic.Game.X2BoosterState");
        X2BoosterType.Members = {Members::Field(1, "EndTime", &X2BoosterState::EndTime)};
        Class<TutorialState>(TutorialType, "Logic.Game.TutorialState");
        TutorialType.Members = {Members::Field(1, "_allCompleted", &TutorialState::_allCompleted),
                                Members::Repeated(2, "_completedTutorials", &TutorialState::_completedTutorials)};

        // The innermost of three nested shop records: slots sit in a ShopManagersOffer, which sits
        // in ShopState, and they are filled in that order. ResearcherName and PurchaseName are
        // plain fields, so nothing in this table ties them to a model.
        Class<ShopManagerSlot>(ShopManagerSlotType, "Logic.Player.ShopManagerSlot");
        ShopManagerSlotType.Members = {Members::Field(1, "SlotId", &ShopManagerSlot::SlotId),
                                       Members::Field(2, "ResearcherName", &ShopManagerSlot::ResearcherName),
                                       Amount(3, "Currency", &ShopManagerSlot::Currency), Amount(4, "Reward", &ShopManagerSlot::Reward),
                                       Members::Field(5, "PurchaseName", &ShopManagerSlot::PurchaseName)};
        Class<ShopManagersOffer>(ShopManagersOfferType, "Logic.Player.ShopManagersOffer");
        ShopManagersOfferType.Members = {
            Members::Field(1, "NextRefreshTime", &ShopManagersOffer::NextRefreshTime),
            StateMembers::List(2, "Managers", &ShopManagersOffer::Managers, ShopManagerSlotType, "Logic.Player.ShopManagerSlot")};
        Class<ShopCooldownItem>(ShopCooldownType, "Logic.Player.ShopCooldownItem");
        ShopCooldownType.Members = {Members::Field(1, "ShopItemId", &ShopCooldownItem::ShopItemId),
                                    Members::Field(2, "CooldownEnd", &ShopCooldownItem::CooldownEnd)};
        Class<ShopState>(ShopStateType, "Logic.Player.ShopState");
        ShopStateType.Members = {
            Members::MessageMember(1, "ShopManagers", &ShopState::ShopManagers, ShopManagersOfferType, "Logic.Player.ShopManagersOffer"),
            StateMembers::List(2, "Cooldowns", &ShopState::Cooldowns, ShopCooldownType, "Logic.Player.ShopCooldownItem")};

        // Base of the three manager configs below, but also used by itself: it has a factory, and
        // GameModel links GoldConfig to its key 35.
        Class<ManagerConfig>(ManagerConfigType, "Logic.Models.Game.ManagerConfig");
        ManagerConfigType.Members = {Members::Field(1, "Name", &Model::Name), Amounts(2, "_visibleRequirements", &ManagerConfig::_visibleRequirements),
                                     Ref(3, "Item", &ManagerConfig::Item, 14)};
        Class<RankManagerConfig>(RankManagerConfigType, "Logic.Models.Game.Ranks.RankManagerConfig");
        RankManagerConfigType.Members = {Refs(1, "_rankConfigs", &RankManagerConfig::_rankConfigs, 28)};
        // Key 42 is CardItem, so the entries of this list are cards, whatever the member is
        // called.
        Class<ScienceManagerConfig>(ScienceManagerConfigType, "Logic.Models.Game.Science.ScienceManagerConfig");
        ScienceManagerConfigType.Members = {Refs(1, "_researchesConfigs", &ScienceManagerConfig::_researchesConfigs, 42)};
        Class<TradeManagerConfig>(TradeManagerConfigType, "Logic.Models.Game.TradeManagerConfig");
        // Include numbers share one number space with the message's own members, here 1 to 3, so
        // the two sets must not overlap. They are field numbers and not registry keys:
        // RankManagerConfig is include 100 but key 38.
        ManagerConfigType.Includes = {{100, &RankManagerConfigType}, {101, &ScienceManagerConfigType}, {102, &TradeManagerConfigType}};

        // Links lead from here to a ManagerConfig (35), a WorldModel (54), the event scheduler
        // (60) and the battle pass (64). MainWorldConfig is thus an ordinary WorldModel, the same
        // type that the scheduler lists as its events.
        Class<GameModel>(GameModelType, "Logic.Models.Game.GameModel");
        GameModelType.Members = {Members::Field(1, "Name", &Model::Name), Ref(2, "GoldConfig", &GameModel::GoldConfig, 35),
                                 Ref(3, "MainWorldConfig", &GameModel::MainWorldConfig, 54),
                                 Ref(4, "EventSchedulerConfig", &GameModel::EventSchedulerConfig, 60),
                                 Ref(5, "BattlePassConfig", &GameModel::BattlePassConfig, 64), Members::Repeated(6, "Iaps", &GameModel::Iaps)};

        // Names and linked types differ in places: RankConfig points to key 38, RankManagerConfig,
        // and not to key 28, the single RankConfig. The six boosters are plain items of key 14,
        // and the four rarities share key 43. Such members are told apart by field number alone,
        // so swapping 13 and 14 would exchange Rare and Epic without a type error.
        Class<WorldModel>(WorldModelType, "Logic.Models.Game.WorldModel");
        WorldModelType.Members = {
            Members::Field(1, "Name", &Model::Name), Ref(2, "RankConfig", &WorldModel::RankConfig, 38),
            Ref(3, "ScienceConfig", &WorldModel::ScienceConfig, 45), Ref(4, "TradeConfig", &WorldModel::TradeConfig, 52),
            Refs(5, "_industryConfigs", &WorldModel::_industryConfigs, 19), Ref(6, "SpeedBooster", &WorldModel::SpeedBooster, 14),
            Ref(7, "LuckyBooster", &WorldModel::LuckyBooster, 14), Ref(8, "PowerBooster", &WorldModel::PowerBooster, 14),
            Ref(9, "TradeBooster", &WorldModel::TradeBooster, 14), Ref(10, "BonusBooster", &WorldModel::BonusBooster, 14),
            Ref(11, "DiscountBooster", &WorldModel::DiscountBooster, 14), Ref(12, "Common", &WorldModel::Common, 43),
            Ref(13, "Rare", &WorldModel::Rare, 43), Ref(14, "Epic", &WorldModel::Epic, 43), Ref(15, "Supreme", &WorldModel::Supreme, 43),
            Asset(16, "VisualSettings", &WorldModel::VisualSettings), Ref(17, "TrophyItem", &WorldModel::TrophyItem, 14),
            Ref(18, "ShopConfig", &WorldModel::ShopConfig, 302), Ref(19, "KaravanSettings", &WorldModel::KaravanSettings, 310),
            Refs(20, "Offers", &WorldModel::Offers, 350), Sprite(21, "Banner", &WorldModel::Banner), Text(22, "TitleId", &WorldModel::TitleId),
            Text(23, "DescId", &WorldModel::DescId), Refs(24, "ManagerOffers", &WorldModel::ManagerOffers, 358),
            Sprite(25, "AllIndustries", &WorldModel::AllIndustries)};

        // _industryItems links to IndustryItem by key 17, but the single member called
        // IndustryItem links to key 14, the base Item. TradeAmount and the default boosts are bare
        // numbers with no item attached.
        Class<IndustryModel>(IndustryModelType, "Logic.Models.Game.IndustryModel");
        IndustryModelType.Members = {
            Members::Field(1, "Name", &Model::Name), Number(2, "TradeAmount", &IndustryModel::TradeAmount),
            Amounts(3, "_unlockRequirements", &IndustryModel::_unlockRequirements),
            Amounts(4, "_visibleRequirements", &IndustryModel::_visibleRequirements),
            Refs(5, "_industryItems", &IndustryModel::_industryItems, 17), Number(6, "DefaultSpeedBoost", &IndustryModel::DefaultSpeedBoost),
            Number(7, "DefaultPowerBoost", &IndustryModel::DefaultPowerBoost), Number(8, "DefaultDiscountBoost", &IndustryModel::DefaultDiscountBoost),
            Number(9, "DefaultChanceBoost", &IndustryModel::DefaultChanceBoost),
            Number(10, "DefaultChancePowerBoost", &IndustryModel::DefaultChancePowerBoost), Ref(11, "IndustryItem", &IndustryModel::IndustryItem, 14),
            Text(12, "TitleId", &IndustryModel::TitleId), Text(13, "LockedLocale", &IndustryModel::LockedLocale)};

        // Limits come in pairs of neighbouring fields: 1 and 2 for science, 8 and 9 for trophies,
        // 10 and 11 for gold. Multiplier is a plain field, while the other members are nested
        // BigNumber messages.
        Class<ChestReward::Rule>(RuleType, "Logic.Models.Game.ChestReward.Rule");
        RuleType.Members = {Number(1, "ScienceMin", &ChestReward::Rule::ScienceMin), Number(2, "ScienceMax", &ChestReward::Rule::ScienceMax),
                            Number(3, "CardsAmount", &ChestReward::Rule::CardsAmount), Number(4, "ProbabilityRare", &ChestReward::Rule::ProbabilityRare),
                            Number(5, "ProbabilityEpic", &ChestReward::Rule::ProbabilityEpic),
                            Number(6, "ProbabilitySupreme", &ChestReward::Rule::ProbabilitySupreme),
                            Members::Field(7, "Multiplier", &ChestReward::Rule::Multiplier), Number(8, "TrophyMin", &ChestReward::Rule::TrophyMin),
                            Number(9, "TrophyMax", &ChestReward::Rule::TrophyMax), Number(10, "GoldMin", &ChestReward::Rule::GoldMin),
                            Number(11, "GoldMax", &ChestReward::Rule::GoldMax)};
        // ChestItem is narrowed to key 39, so it names a chest, where most item links in these
        // tables use the base key 14. The rule and the amounts in _reward are nested whole and not
        // linked.
        Class<ChestReward>(ChestRewardType, "Logic.Models.Game.ChestReward");
        ChestRewardType.Members = {Members::Field(1, "Name", &Model::Name), Ref(2, "ChestItem", &ChestReward::ChestItem, 39),
                                   Members::MessageMember(3, "GenerateRule", &ChestReward::GenerateRule, RuleType, "Logic.Models.Game.ChestReward.Rule"),
                                   Amounts(4, "_reward", &ChestReward::_reward)};

        // A rank is itself an item: this message is include 101 of Item, which is why its table
        // has no Name. Missions and the chest reward are links, by keys 29 and 40, while the six
        // multipliers are nested numbers.
        Class<RankConfig>(RankConfigType, "Logic.Models.Game.Ranks.RankConfig");
        RankConfigType.Members = {Members::Field(1, "MissionsToComplete", &RankConfig::MissionsToComplete),
                                  Members::Field(2, "MissionsAtOnce", &RankConfig::MissionsAtOnce), Refs(3, "_missions", &RankConfig::_missions, 29),
                                  Ref(4, "Reward", &RankConfig::Reward, 40),
                                  Number(5, "_scienceNormalMultiplier", &RankConfig::_scienceNormalMultiplier),
                                  Number(6, "_sciencePremiumMultiplier", &RankConfig::_sciencePremiumMultiplier),
                                  Number(7, "_cardNormalMultiplier", &RankConfig::_cardNormalMultiplier),
                                  Number(8, "_cardPremiumMultiplier", &RankConfig::_cardPremiumMultiplier),
                                  Number(9, "_cardEpicMultiplier", &RankConfig::_cardEpicMultiplier),
                                  Number(10, "_trophyMultiplier", &RankConfig::_trophyMultiplier), Sprite(11, "AvatarIcon", &RankConfig::AvatarIcon)};
        Class<MissionModel>(MissionModelType, "Logic.Models.Game.Ranks.MissionModel");
        MissionModelType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "Type", &MissionModel::Type),
                                    Amount(3, "_demand", &MissionModel::_demand), Amount(4, "_reward", &MissionModel::_reward),
                                    Ref(5, "Chest", &MissionModel::Chest, 40), Text(6, "TitleId", &MissionModel::TitleId),
                                    Text(7, "DescriptionId", &MissionModel::DescriptionId), Text(8, "PrefixId", &MissionModel::PrefixId)};

        // Filled by hand because Class would add a factory. Abstract is set and Create is not, so
        // an object has to come from one of the included subtypes. The instance test is still
        // given, since a HaveRank must count as a Requirement.
        RequirementType.Name = "Logic.Models.Game.Requirements.Requirement";
        RequirementType.Abstract = true;
        RequirementType.IsInstance = Members::IsA<Requirement>;
        RequirementType.Members = {Members::Field(1, "Name", &Model::Name)};
        Class<HaveResource>(HaveResourceType, "Logic.Models.Game.Requirements.HaveResource");
        HaveResourceType.Members = {Amount(1, "Resource", &HaveResource::Resource)};
        Class<HaveRank>(HaveRankType, "Logic.Models.Game.Requirements.HaveRank");
        HaveRankType.Members = {Members::Field(1, "Rank", &HaveRank::Rank)};
        // A new kind of requirement needs a message of its own, an unused number here and a row in
        // ModelBindings.
        RequirementType.Includes = {{100, &HaveResourceType}, {101, &HaveRankType}};

        Class<UpgradeCost>(UpgradeCostType, "Logic.Models.Game.Science.UpgradeCost");
        UpgradeCostType.Members = {Number(1, "CardAmount", &UpgradeCost::CardAmount), Number(2, "ScienceAmount", &UpgradeCost::ScienceAmount)};
        // UpgradeCost has no level or index field, so an entry of _upgradeCosts is known by its
        // place in the list, and reordering the list changes its meaning.
        Class<RarityConfig>(RarityConfigType, "Logic.Models.Game.Science.RarityConfig");
        RarityConfigType.Members = {Members::Field(1, "Name", &Model::Name), Sprite(2, "Icon", &RarityConfig::Icon),
                                    Text(3, "TitleId", &RarityConfig::TitleId), Sprite(4, "OuterFrame", &RarityConfig::OuterFrame),
                                    Sprite(5, "TopFrame", &RarityConfig::TopFrame), Members::Field(6, "_frameColor", &RarityConfig::_frameColor),
                                    Members::Field(7, "_color", &RarityConfig::_color), Members::Field(8, "Index", &RarityConfig::Index),
                                    Members::RepeatedMessages(9, "_upgradeCosts", &RarityConfig::_upgradeCosts, UpgradeCostType,
                                                              "Logic.Models.Game.Science.UpgradeCost")};
        // Include 103 of Item, so the name, icon and title are in the base part. The rarity
        // appears twice, as a link to a RarityConfig in field 1 and as RarityEnum in field 10, and
        // the two are stored independently.
        Class<CardItem>(CardItemType, "Logic.Models.Game.Science.CardItem");
        CardItemType.Members = {Ref(1, "Rarity", &CardItem::Rarity, 43), Ref(2, "Booster", &CardItem::Booster, 14),
                                Ref(3, "BoostItem", &CardItem::BoostItem, 14), Amounts(4, "_unlockRequirements", &CardItem::_unlockRequirements),
                                Text(5, "QuoteId", &CardItem::QuoteId), Members::Field(6, "Index", &CardItem::Index),
                                Number(7, "Base", &CardItem::Base), Number(8, "Modifier", &CardItem::Modifier), Number(9, "Power", &CardItem::Power),
                                Members::Field(10, "RarityEnum", &CardItem::RarityEnum)};

        // Not part of the item family in spite of its name: it has its own Name and key 300. Chest
        // links to a ChestReward (40) and not to a ChestItem (39).
        Class<ShopItem>(ShopItemType, "Logic.Models.Game.Shop.ShopItem");
        ShopItemType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "Shop", &ShopItem::Shop),
                                Amount(3, "Currency", &ShopItem::Currency), Members::Field(4, "InAppId", &ShopItem::InAppId),
                                Sprite(5, "Icon", &ShopItem::Icon), Text(6, "TitleId", &ShopItem::TitleId),
                                Text(7, "DescriptionId", &ShopItem::DescriptionId), Members::Field(8, "Category", &ShopItem::Category),
                                Amount(9, "Reward", &ShopItem::Reward), Ref(10, "Chest", &ShopItem::Chest, 40),
                                Members::Field(11, "Stacks", &ShopItem::Stacks), Members::Field(12, "Cooldown", &ShopItem::Cooldown),
                                Members::Field(13, "BackId", &ShopItem::BackId), Members::Field(14, "RequiredRank", &ShopItem::RequiredRank)};
        Class<TierIapPrice>(TierIapPriceType, "Logic.Models.Game.Shop.TierIapPrice");
        TierIapPriceType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "_iapId", &TierIapPrice::_iapId)};
        Class<CardPrice>(CardPriceType, "Logic.Models.Game.Shop.CardPrice");
        CardPriceType.Members = {Members::Field(1, "Name", &Model::Name), Ref(2, "Rarity", &CardPrice::Rarity, 43),
                                 Members::Field(3, "AdWatchStackModifier", &CardPrice::AdWatchStackModifier),
                                 // No field 4.
                                 Amount(5, "ScienceCost", &CardPrice::ScienceCost), Amount(6, "HardCost", &CardPrice::HardCost),
                                 Members::Field(7, "RarityEnum", &CardPrice::RarityEnum)};
        // The chances are separate numbered fields and not a list, so a further rarity would need
        // a new field here, and likewise in CardRarityCount and WorldModel.
        Class<CardSlotChance>(CardSlotChanceType, "Logic.Models.Game.Shop.CardSlotChance");
        CardSlotChanceType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "SlotId", &CardSlotChance::SlotId),
                                      Members::Field(3, "CommonChance", &CardSlotChance::CommonChance),
                                      Members::Field(4, "RareChance", &CardSlotChance::RareChance),
                                      Members::Field(5, "EpicChance", &CardSlotChance::EpicChance),
                                      Members::Field(6, "SupremeChance", &CardSlotChance::SupremeChance),
                                      Members::Field(7, "CrystalCostChance", &CardSlotChance::CrystalCostChance),
                                      Members::Field(8, "AdWatchChance", &CardSlotChance::AdWatchChance)};
        Class<CardRarityCount>(CardRarityCountType, "Logic.Models.Game.Shop.CardRarityCount");
        CardRarityCountType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "Level", &CardRarityCount::Level),
                                       Number(3, "CommonCount", &CardRarityCount::CommonCount), Number(4, "RareCount", &CardRarityCount::RareCount),
                                       Number(5, "EpicCount", &CardRarityCount::EpicCount),
                                       Number(6, "SupremeCount", &CardRarityCount::SupremeCount)};
        // The lists link to their row types by key: 300 for items, 301 for slot chances, 303 for
        // rarity counts, 304 for prices and 357 for price tiers; 302 is this config itself. The
        // single item links use key 14, CardItem among them, so that member is declared as a base
        // Item and not as key 42.
        Class<ShopConfig>(ShopConfigType, "Logic.Models.Game.Shop.ShopConfig");
        ShopConfigType.Members = {
            Members::Field(1, "Name", &Model::Name), Refs(2, "ShopItems", &ShopConfig::ShopItems, 300),
            Refs(3, "SlotChances", &ShopConfig::SlotChances, 301), Refs(4, "SlotRarityCounts", &ShopConfig::SlotRarityCounts, 303),
            Refs(5, "CardPrices", &ShopConfig::CardPrices, 304), Ref(6, "VideoAdItem", &ShopConfig::VideoAdItem, 14),
            Ref(7, "IapItem", &ShopConfig::IapItem, 14), Ref(8, "HardItem", &ShopConfig::HardItem, 14),
            Ref(9, "ScienceItem", &ShopConfig::ScienceItem, 14), Members::Field(10, "World", &ShopConfig::World),
            Text(11, "ManagersHeader", &ShopConfig::ManagersHeader), Text(12, "ManagersTimer", &ShopConfig::ManagersTimer),
            Text(13, "ChestsHeader", &ShopConfig::ChestsHeader), Text(14, "CrystalsHeader", &ShopConfig::CrystalsHeader),
            Text(15, "TimeHeader", &ShopConfig::TimeHeader), Text(16, "ManaHeader", &ShopConfig::ManaHeader),
            Members::Field(17, "ManagerRefreshTime", &ShopConfig::ManagerRefreshTime),
            Members::Field(18, "VideoChestCooldown", &ShopConfig::VideoChestCooldown), Ref(19, "CardItem", &ShopConfig::CardItem, 14),
            Refs(20, "_iapTires", &ShopConfig::_iapTires, 357)};

        // ItemAmount binds its link to key 14, but the Item here may be any model, so a reward can
        // lie outside the item family. This message is filled first because BaseOfferModel nests a
        // list of it.
        Class<OfferReward>(OfferRewardType, "Logic.Models.Game.Offers.OfferReward");
        OfferRewardType.Members = {AnyRef(1, "Item", &OfferReward::Item), Number(2, "Amount", &OfferReward::Amount)};
        // An abstract base without a factory, like Requirement: an offer is made as one of the
        // five subtypes included below. They share the nine fields here, so their own tables hold
        // just the extra data.
        BaseOfferType.Name = "Logic.Models.Game.Offers.BaseOfferModel";
        BaseOfferType.Abstract = true;
        BaseOfferType.IsInstance = Members::IsA<BaseOfferModel>;
        BaseOfferType.Members = {
            Members::Field(1, "Name", &Model::Name), Members::Field(2, "TierId", &BaseOfferModel::TierId),
            Members::Field(3, "Discount", &BaseOfferModel::Discount),
            Members::RepeatedMessages(4, "ContentRewards", &BaseOfferModel::ContentRewards, OfferRewardType, "Logic.Models.Game.Offers.OfferReward"),
            Text(5, "TitleId", &BaseOfferModel::TitleId), Text(6, "DescriptionId", &BaseOfferModel::DescriptionId),
            Sprite(7, "BackgroundSprite", &BaseOfferModel::BackgroundSprite), Sprite(8, "FrameSprite", &BaseOfferModel::FrameSprite),
            Members::Field(9, "_iapId", &BaseOfferModel::_iapId)};
        // For a level-up offer at level 12, the base message holds the name and rewards, and its
        // field 363 holds this message with Level 12 in field 1.
        Class<LevelUpOfferModel>(LevelUpOfferType, "Logic.Models.Game.Offers.LevelUpOfferModel");
        LevelUpOfferType.Members = {Members::Field(1, "Level", &LevelUpOfferModel::Level), Members::Field(2, "WorldId", &LevelUpOfferModel::WorldId)};
        // Researcher is a link to a CardItem (42), where PeriodicOffer below stores a plain
        // ResearcherId.
        Class<ManagerOffer>(ManagerOfferType, "Logic.Models.Game.Offers.ManagerOffer");
        ManagerOfferType.Members = {Ref(1, "Researcher", &ManagerOffer::Researcher, 42), Members::Field(2, "Level", &ManagerOffer::Level),
                                    Members::Field(3, "WorldID", &ManagerOffer::WorldID)};
        Class<PeriodicOffer>(PeriodicOfferType, "Logic.Models.Game.Offers.PeriodicOffer");
        PeriodicOfferType.Members = {Members::Field(1, "ResearcherId", &PeriodicOffer::ResearcherId),
                                     Members::Field(2, "ResearcherLevel", &PeriodicOffer::ResearcherLevel)};
        Class<SpecialOfferModel>(SpecialOfferType, "Logic.Models.Game.Offers.SpecialOfferModel");
        SpecialOfferType.Members = {Members::Field(1, "WorldId", &SpecialOfferModel::WorldId)};
        Class<WeekendOfferModel>(WeekendOfferType, "Logic.Models.Game.Offers.WeekendOfferModel");
        WeekendOfferType.Members = {Members::Field(1, "Week", &WeekendOfferModel::Week), Members::Field(2, "Type", &WeekendOfferModel::Type)};
        // These numbers resemble registry keys but are not: SpecialOfferModel is include 361 and
        // key 351, ManagerOffer is include 365 and key 358. The distance isn't constant, 10 in one
        // case and 7 in the other, so a key can't be worked out from an include number.
        BaseOfferType.Includes = {{361, &SpecialOfferType}, {362, &WeekendOfferType}, {363, &LevelUpOfferType}, {364, &PeriodicOfferType},
                                  {365, &ManagerOfferType}};

        Class<CaravanReward>(CaravanRewardType, "Logic.Models.Game.Karavan.KaravanReward");
        CaravanRewardType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "Mode", &CaravanReward::Mode),
                                     Members::Field(3, "RewardType", &CaravanReward::RewardType),
                                     Members::Field(4, "MaxPerInterval", &CaravanReward::MaxPerInterval),
                                     Members::Field(5, "SecForCount", &CaravanReward::SecForCount), Members::Field(6, "Amount", &CaravanReward::Amount),
                                     Members::Field(7, "PerLevel", &CaravanReward::PerLevel), Members::Field(8, "IsAd", &CaravanReward::IsAd),
                                     Text(9, "Message", &CaravanReward::Message)};
        // The two timings go through TimingCodec, so they have no message in this struct; their
        // type is bound under key 311 by ValueBinding. They share one codec and are told apart by
        // field number.
        Class<CaravanSettings>(CaravanSettingsType, "Logic.Models.Game.Karavan.KaravanSettings");
        CaravanSettingsType.Members = {
            Members::Field(1, "Name", &Model::Name),
            Value(2, "AdsTiming", &CaravanSettings::AdsTiming, TimingCodec, "Logic.Models.Game.Karavan.KaravanTiming"),
            Value(3, "NormalTiming", &CaravanSettings::NormalTiming, TimingCodec, "Logic.Models.Game.Karavan.KaravanTiming"),
            Members::Field(4, "AddCountResetInterval", &CaravanSettings::AddCountResetInterval), Refs(5, "Rewards", &CaravanSettings::Rewards, 312),
            Members::Field(6, "ShowDuration", &CaravanSettings::ShowDuration)};

        Class<LeaderboardTimingModel>(LeaderboardTimingType, "Logic.Models.Game.Events.LeaderboardTimingModel");
        LeaderboardTimingType.Members = {Members::Field(1, "Time", &LeaderboardTimingModel::Time), Amount(2, "Target", &LeaderboardTimingModel::Target)};
        // Base of the two event kinds included below, but with a factory of its own, unlike
        // BaseOfferModel. Reward may be any model, and its amount is a plain field beside it and
        // not a nested ItemAmount.
        Class<BaseEventProgressModel>(EventProgressType, "Logic.Models.Game.Events.BaseEventProgressModel");
        // No field 2.
        EventProgressType.Members = {Members::Field(1, "Name", &Model::Name), Text(3, "TitleId", &BaseEventProgressModel::TitleId),
                                     AnyRef(4, "Reward", &BaseEventProgressModel::Reward),
                                     Members::Field(5, "RewardAmount", &BaseEventProgressModel::RewardAmount),
                                     Members::Field(6, "EventId", &BaseEventProgressModel::EventId)};
        Class<EventRewardModel>(EventRewardType, "Logic.Models.Game.Events.EventRewardModel");
        EventRewardType.Members = {Members::Field(1, "Level", &EventRewardModel::Level), Members::Field(2, "Rank", &EventRewardModel::Rank)};
        Class<EventLeaderboardModel>(EventLeaderboardType, "Logic.Models.Game.Events.EventLeaderboardModel");
        EventLeaderboardType.Members = {Members::Field(1, "Position", &EventLeaderboardModel::Position),
                                        Amount(2, "RequiredItem", &EventLeaderboardModel::RequiredItem),
                                        Members::RepeatedMessages(3, "Timings", &EventLeaderboardModel::Timings, LeaderboardTimingType,
                                                                  "Logic.Models.Game.Events.LeaderboardTimingModel")};
        // 403 and 404 are include numbers. As a registry key, 403 stands for
        // LeaderboardTimingModel, while the two types included here have keys 401 and 402.
        EventProgressType.Includes = {{403, &EventRewardType}, {404, &EventLeaderboardType}};
        // _events links to key 54, WorldModel, so an event is described as a world of its own.
        // _rewards and _leaderboards use the subtype keys 401 and 402 and not the base key 400, so
        // each list is declared for one kind.
        Class<EventSchedulerConfig>(EventSchedulerType, "Logic.Models.Game.Events.EventSchedulerConfig");
        EventSchedulerType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "RankToUnlock", &EventSchedulerConfig::RankToUnlock),
                                      Members::Field(3, "StartDay", &EventSchedulerConfig::StartDay),
                                      Members::Field(4, "StartHour", &EventSchedulerConfig::StartHour),
                                      Members::Field(5, "FinishDay", &EventSchedulerConfig::FinishDay),
                                      Members::Field(6, "FinishHour", &EventSchedulerConfig::FinishHour),
                                      Refs(7, "_events", &EventSchedulerConfig::_events, 54), Refs(8, "_rewards", &EventSchedulerConfig::_rewards, 401),
                                      Refs(9, "_leaderboards", &EventSchedulerConfig::_leaderboards, 402)};
        // Calls RepeatedReferences directly because Refs needs a registry key, and these entries
        // may be any model, as with AnyRef. The amounts are a separate list under their own
        // number, so adding a model doesn't add an amount.
        Class<EventRewardsConfig>(EventRewardsConfigType, "Logic.Models.Game.Events.EventRewardsConfig");
        EventRewardsConfigType.Members = {Members::Field(1, "Name", &Model::Name),
                                          Members::RepeatedReferences(2, "_models", &EventRewardsConfig::_models, nullptr, "Logic.Models.Base.Model"),
                                          Members::Repeated(3, "_amounts", &EventRewardsConfig::_amounts)};

        // Data means two things in these tables: a plain field of ModelData, and in ModelPackage
        // the list of nested ModelData entries.
        Class<ModelData>(ModelDataType, "Logic.Models.Base.ModelData");
        ModelDataType.Members = {Members::Field(1, "Name", &ModelData::Name), Members::Field(2, "Type", &ModelData::Type),
                                 Members::Field(3, "Data", &ModelData::Data), Members::Field(4, "TableName", &ModelData::TableName)};
        Class<ModelPackage>(ModelPackageType, "Logic.Models.Base.ModelPackage");
        ModelPackageType.Members = {Members::Field(1, "Name", &ModelPackage::Name), Members::Field(2, "Version", &ModelPackage::Version),
                                    Members::RepeatedMessages(3, "Data", &ModelPackage::Data, ModelDataType, "Logic.Models.Base.ModelData"),
                                    Members::Field(4, "Hash", &ModelPackage::Hash), Members::Field(5, "Schema", &ModelPackage::Schema)};
        // The one table that uses Values: its lists hold value types, so the elements are written
        // by the codecs and need no message. An asset and a sprite both store one path in field 1,
        // so fields 3 and 4 of this table are what tells them apart.
        Class<ModelAssets>(ModelAssetsType, "Logic.Models.Base.ModelAssets");
        ModelAssetsType.Members = {Members::Field(1, "Name", &ModelAssets::Name), Members::Field(2, "Version", &ModelAssets::Version),
                                   Values(3, "Assets", &ModelAssets::Assets, AssetRefCodec, AssetRefTag),
                                   Values(4, "Sprites", &ModelAssets::Sprites, SpriteRefCodec, SpriteRefTag)};

        Class<BpMissionModel>(BpMissionModelType, "Logic.Game.BattlePass.BpMissionModel");
        BpMissionModelType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "Type", &BpMissionModel::Type),
                                      Text(3, "TitleId", &BpMissionModel::TitleId), Text(4, "DescriptionId", &BpMissionModel::DescriptionId),
                                      Members::Field(5, "Target", &BpMissionModel::Target), Members::Field(6, "Tokens", &BpMissionModel::Tokens)};
        // A reward is split over two fields, a model of any type and its amount: 2 goes with 3 for
        // the free one, 4 with 5 for the premium one.
        Class<BpRewardModel>(BpRewardModelType, "Logic.Game.BattlePass.BpRewardModel");
        BpRewardModelType.Members = {Members::Field(1, "Name", &Model::Name), AnyRef(2, "FreeModel", &BpRewardModel::FreeModel),
                                     Members::Field(3, "FreeAmount", &BpRewardModel::FreeAmount),
                                     AnyRef(4, "PremiumModel", &BpRewardModel::PremiumModel),
                                     Members::Field(5, "PremiumAmount", &BpRewardModel::PremiumAmount),
                                     Members::Field(6, "Tokens", &BpRewardModel::Tokens)};
        // Missions (66) and rewards (89) are links and not nested messages, so they are models in
        // their own right and carry their own names.
        Class<BattlePassConfig>(BattlePassConfigType, "Logic.Game.BattlePass.BattlePassConfig");
        BattlePassConfigType.Members = {Members::Field(1, "Name", &Model::Name), Members::Field(2, "UnlockAtRank", &BattlePassConfig::UnlockAtRank),
                                        Ref(3, "TokenItem", &BattlePassConfig::TokenItem, 14),
                                        Members::Field(4, "Duration", &BattlePassConfig::Duration),
                                        Members::Field(5, "MissionCooldown", &BattlePassConfig::MissionCooldown),
                                        Refs(6, "_missionModels", &BattlePassConfig::_missionModels, 66),
                                        Refs(7, "_rewardModels", &BattlePassConfig::_rewardModels, 89)};

        // An IndustryItem is an Item whose field 100 holds the IndustryItem message: its Name is
        // field 1 of the outer message and its Production field 1 of the inner one. The entries
        // store addresses, so they don't depend on the order in which the subtypes were filled.
        ItemType.Includes = {{100, &IndustryItemType}, {101, &RankConfigType}, {102, &ChestItemType}, {103, &CardItemType},
                             {104, &InAppItemType}, {105, &VideoItemType}, {106, &TimeSkipItemType}};
    }
};

// Builds the messages on the first call and then keeps them; C++ runs that construction once even
// when several threads arrive together. The object doesn't move, so addresses handed out by
// ModelMessage and ModelBindings stay valid until static objects are destroyed at exit. The
// constructor looks up registry rows, so TypeRegistry must be usable by then.
const ModelMessages& Models() {
    static const ModelMessages messages;
    return messages;
}

// Covers nine record types and not everything that ModelBindings binds: key 14 has a binding, yet
// asking for it here throws. The keys repeat those in ModelBindings and have to change together
// with them.
const MessageType& ModelMessage(std::int32_t key) {
    const ModelMessages& m = Models();
    switch (key) {
        case 15: return m.BigNumberType;
        case 16: return m.ItemAmountType;
        case 313: return m.CaravanStateType;
        case 314: return m.X2BoosterType;
        case 355: return m.PlannedOfferType;
        case 356: return m.OffersStateType;
        case 410: return m.ShopStateType;
        case 450: return m.TutorialType;
        case 1000: return m.PendingPurchaseType;
        default: throw ::Platform::KeyNotFoundError("No record message for key " + std::to_string(key));
    }
}

// Makes a new list on each call, but the rows point into the one static set of messages. The
// typeid and the message in a row must describe the same class, since nothing here compares them.
// The keys are the same numbers that Ref and Refs use in the tables above.
std::vector<TypeBinding> ModelBindings() {
    const ModelMessages& m = Models();
    // A message row leaves the codecs and the default value empty, because the member table
    // describes the type. The helper stores the address of its argument, so it must be given a
    // message that lives on, never a temporary.
    auto bind = [](std::int32_t key, std::type_index type, const MessageType& message) { return TypeBinding{key, type, &message, false, {}, {}, {}}; };
    return {
        ValueBinding<TextId>(4, TextIdCodec),
        ValueBinding<SpriteRef>(5, SpriteRefCodec),
        ValueBinding<AssetRef>(6, AssetRefCodec),
        ValueBinding<CaravanTiming>(311, TimingCodec),
        bind(8, typeid(ModelAssets), m.ModelAssetsType),
        bind(9, typeid(ModelPackage), m.ModelPackageType),
        bind(10, typeid(ModelData), m.ModelDataType),
        bind(11, typeid(GameModel), m.GameModelType),
        bind(14, typeid(Item), m.ItemType),
        bind(15, typeid(BigNumber), m.BigNumberType),
        bind(16, typeid(ItemAmount), m.ItemAmountType),
        bind(17, typeid(IndustryItem), m.IndustryItemType),
        bind(18, typeid(Requirement), m.RequirementType),
        bind(19, typeid(IndustryModel), m.IndustryModelType),
        bind(25, typeid(HaveResource), m.HaveResourceType),
        bind(28, typeid(RankConfig), m.RankConfigType),
        bind(29, typeid(MissionModel), m.MissionModelType),
        bind(34, typeid(HaveRank), m.HaveRankType),
        bind(35, typeid(ManagerConfig), m.ManagerConfigType),
        bind(38, typeid(RankManagerConfig), m.RankManagerConfigType),
        bind(39, typeid(ChestItem), m.ChestItemType),
        bind(40, typeid(ChestReward), m.ChestRewardType),
        bind(41, typeid(ChestReward::Rule), m.RuleType),
        bind(42, typeid(CardItem), m.CardItemType),
        bind(43, typeid(RarityConfig), m.RarityConfigType),
        bind(45, typeid(ScienceManagerConfig), m.ScienceManagerConfigType),
        bind(52, typeid(TradeManagerConfig), m.TradeManagerConfigType),
        bind(53, typeid(UpgradeCost), m.UpgradeCostType),
        bind(54, typeid(WorldModel), m.WorldModelType),
        bind(60, typeid(EventSchedulerConfig), m.EventSchedulerType),
        bind(61, typeid(EventRewardsConfig), m.EventRewardsConfigType),
        bind(64, typeid(BattlePassConfig), m.BattlePassConfigType),
        bind(66, typeid(BpMissionModel), m.BpMissionModelType),
        bind(89, typeid(BpRewardModel), m.BpRewardModelType),
        bind(150, typeid(InAppItem), m.InAppItemType),
        bind(151, typeid(VideoItem), m.VideoItemType),
        bind(300, typeid(ShopItem), m.ShopItemType),
        bind(301, typeid(CardSlotChance), m.CardSlotChanceType),
        bind(302, typeid(ShopConfig), m.ShopConfigType),
        bind(303, typeid(CardRarityCount), m.CardRarityCountType),
        bind(304, typeid(CardPrice), m.CardPriceType),
        bind(305, typeid(ShopManagersOffer), m.ShopManagersOfferType),
        bind(306, typeid(ShopManagerSlot), m.ShopManagerSlotType),
        bind(310, typeid(CaravanSettings), m.CaravanSettingsType),
        bind(312, typeid(CaravanReward), m.CaravanRewardType),
        bind(313, typeid(Logic::Game::Caravan::CaravanState), m.CaravanStateType),
        bind(314, typeid(X2BoosterState), m.X2BoosterType),
        bind(350, typeid(BaseOfferModel), m.BaseOfferType),
        bind(351, typeid(SpecialOfferModel), m.SpecialOfferType),
        bind(352, typeid(WeekendOfferModel), m.WeekendOfferType),
        bind(353, typeid(LevelUpOfferModel), m.LevelUpOfferType),
        bind(354, typeid(PeriodicOffer), m.PeriodicOfferType),
        bind(355, typeid(PlannedOffer), m.PlannedOfferType),
        bind(356, typeid(OffersState), m.OffersStateType),
        bind(357, typeid(TierIapPrice), m.TierIapPriceType),
        bind(358, typeid(ManagerOffer), m.ManagerOfferType),
        bind(360, typeid(TimeSkipItem), m.TimeSkipItemType),
        bind(399, typeid(OfferReward), m.OfferRewardType),
        bind(400, typeid(BaseEventProgressModel), m.EventProgressType),
        bind(401, typeid(EventRewardModel), m.EventRewardType),
        bind(402, typeid(EventLeaderboardModel), m.EventLeaderboardType),
        bind(403, typeid(LeaderboardTimingModel), m.LeaderboardTimingType),
        bind(410, typeid(ShopState), m.ShopStateType),
        bind(411, typeid(ShopCooldownItem), m.ShopCooldownType),
        bind(450, typeid(TutorialState), m.TutorialType),
        bind(1000, typeid(PendingPurchaseInfo), m.PendingPurchaseType),
    };
}

}  // namespace Protobuf
