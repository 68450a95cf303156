/*
 * Builds the message tables that read and write the game state, the player state and the units
 * inside them, both on the wire and in JSON, and ties those tables to the registry's rows. One
 * static StateMessages object holds them all; the tables refer to one another by address, in
 * circles too, so one may be named before it is filled. Small helpers turn a registry key into a
 * message's name and factory, and a pointer to member into a table row. During a read the root
 * publishes "GameState" in the context, the units inside ask for it, and their ids then go through
 * SetId, which registers them. StateBindings hands out the finished tables, each paired with its
 * key and C++ type.
 */
#include "GeneratedSerializer/StateTypes.h"

#include <span>
#include <typeindex>

#include "GeneratedSerializer/ModelTypes.h"
#include "GeneratedSerializer/StateMembers.h"
#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/BattlePass/BattlePassManager.h"
#include "Logic/Game/BattlePass/BpMission.h"
#include "Logic/Game/BattlePass/BpMissionModel.h"
#include "Logic/Game/BattlePass/BpRewardContainer.h"
#include "Logic/Game/BattlePass/BpRewardModel.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/GameStateUnit.h"
#include "Logic/Game/Industries/GoldStorage.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/Industries/IndustryUnit.h"
#include "Logic/Game/LockFeatures.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Rank/RankManager.h"
#include "Logic/Game/Rank/RankMission.h"
#include "Logic/Game/Science/ProducingScience.h"
#include "Logic/Game/Science/Researcher.h"
#include "Logic/Game/Science/ScienceManager.h"
#include "Logic/Game/StateRecords.h"
#include "Logic/Game/TimeWraps/TimeSkipStorage.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Game/Ranks/Ranks.h"
#include "Logic/Models/Game/WorldModels.h"
#include "Logic/Player/PlayerState.h"
#include "Logic/Player/SavedBlob.h"
#include "Logic/Player/ShopState.h"
#include "Logic/StateConflict/SmallState.h"
#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/MemberTable.h"

namespace Protobuf {

// The enums of the state are written by their member names in the JSON form.
namespace Members {
// The specialization has to stand before the first member row that needs this enum's names: C++
// does not allow a template to be specialized after it has been instantiated.
template <>
struct EnumNames<Logic::Game::LockFeatures> {
    static std::span<const EnumName> Get() {
        // Static, so that the returned span still points at live storage after the call. The texts
        // are what saved JSON holds, so renaming one changes the saved form even if the enumerator
        // keeps its value.
        static constexpr EnumName names[] = {{"Kingdom", 0},  {"Cards", 1},     {"BattlePass", 2},  {"Event", 3},       {"Shop", 4},
                                             {"Karavan", 5},  {"Offers", 6},    {"BoostX2", 7},     {"Industries", 8},  {"Mana", 9},
                                             {"BottomPanel", 10}, {"Missions", 11}, {"BattlePassDialog", 12}};
        return names;
    }
};
// One table serves two separate enums, the rank mission's State and the battle pass mission's
// MissionState. It holds only while both give the same names to 0..3; if one of them gains or
// renumbers a value, it needs a table of its own.
constexpr EnumName MissionStateNames[] = {{"None", 0}, {"Active", 1}, {"Completed", 2}, {"Collected", 3}};
template <>
struct EnumNames<Logic::Game::Rank::RankMission::State> {
    static std::span<const EnumName> Get() { return MissionStateNames; }
};
template <>
struct EnumNames<Logic::Game::BattlePass::BpMission::MissionState> {
    static std::span<const EnumName> Get() { return MissionStateNames; }
};
}  // namespace Members

using namespace Logic::Game;
using namespace Logic::Game::BattlePass;
using namespace Logic::Game::Industries;
using namespace Logic::Game::Rank;
using Logic::Game::Events::EventScheduler;
using Logic::Game::Science::ProducingScience;
using Logic::Game::Science::Researcher;
using Logic::Game::Science::ScienceManager;
using Logic::Game::TimeWraps::TimeSkipStorage;
using Logic::Game::Trades::IndustryTrade;
using Logic::Game::Trades::TradeManager;
using Logic::Player::PlayerProfile;
using Logic::Player::PlayerState;
using Logic::Player::SavedBlob;
using Logic::StateConflict::SmallState;
using Logic::Utilities::Rand;

namespace {

// The key must have a row in the registry: callers here dereference the result at once. The
// lookups run while StateMessages is being built, so the rows have to be findable before any state
// message exists.
const TypeRow* Row(std::int32_t key) { return TypeRegistry::Find(key); }

// Sets up a message for a class that can be created. Only the name, the factory and the type test
// are set; members, includes, requests and hooks are added by the caller afterwards. `C` and `key`
// must name the same class, as nothing here compares them.
template <typename C>
void Class(MessageType& type, std::int32_t key) {
    type.Name = Row(key)->FullName;
    type.Create = [] { return std::make_shared<C>(); };
    type.IsInstance = Members::IsA<C>;
}
// The counterpart of Class for a base that is never created itself: no Create is set, so an
// instance has to come from one of the derived messages listed in the type's Includes.
template <typename C>
void Abstract(MessageType& type, std::int32_t key) {
    type.Name = Row(key)->FullName;
    type.Abstract = true;
    type.IsInstance = Members::IsA<C>;
}

// IdOf and RefTo are the two directions of a unit reference: the first takes out the id that is
// written, the second rebuilds the reference from a read id and the delivered state. They are
// templates so that Link can pass plain function pointers for each UnitRef type.
template <typename R>
std::int64_t IdOf(const R& ref) {
    return ref.UnitId();
}
template <typename R>
R RefTo(std::int64_t id, const ObjectPtr& gameState) {
    // The cast is checked: a delivered object of another class becomes a null state pointer, and
    // the reference is still built with its id.
    return R(id, std::dynamic_pointer_cast<GameState>(gameState));
}

// A unit reference: the id, built against the "GameState" the context delivers.
template <typename T, typename U>
Member Link(std::int32_t field, std::string_view name, UnitRef<U> T::*member, std::string_view declared) {
    // The row of key 3, GameState, tells the reference what kind of object it needs. The owner
    // needs no state of its own for this, so classes that are not units, such as IndustryTrade,
    // can hold links too.
    return Members::UnitReferenceMember(field, name, member, &IdOf<UnitRef<U>>, &RefTo<UnitRef<U>>, Row(3), declared);
}

// A reference to a config object, described by the registry row of its class. The same row
// supplies the declared name, so the key alone decides both.
template <typename T, typename P>
Member Ref(std::int32_t field, std::string_view name, P T::*member, std::int32_t key) {
    return Members::ReferenceMember(field, name, member, Row(key), Row(key)->FullName);
}

// Returns a bare pointer and passes on no ownership: the state has to be kept alive by whoever
// holds it. Null, or an object of any other class, gives nullptr, which the callers store as it
// is.
GameState* DeliveredState(const ObjectPtr& value) {
    // GameState is final: its exact type is the whole check.
    return value && typeid(*value) == typeid(GameState) ? static_cast<GameState*>(value.get()) : nullptr;
}

// Every unit reader asks for "GameState" for the instance it fills, so that the instance that
// finally stands knows its state before its id (which registers it) is read.
ContextRequest UnitState() {
    // The cast to GameStateUnit is unchecked, so this request belongs only on messages whose class
    // derives from GameStateUnit; UnitClass and UnitBase are the usual way to attach it.
    return {"GameState", Row(3), [](ProtoObject& unit, const ObjectPtr& value) { static_cast<GameStateUnit&>(unit).SetGameState(DeliveredState(value)); }};
}

// The unit's id ("Id" in the JSON form): stored through SetId, which registers the unit in its state.
Member UnitId() {
    // The plain row supplies the field number, the name and the writer. Both of its readers are
    // replaced below, because storing straight into _id would skip the registration that SetId
    // does.
    Member row = Members::Field(1, "Id", &GameStateUnit::_id);
    row.Read = [](ReadCall& call) {
        auto& unit = static_cast<GameStateUnit&>(call.Instance());
        unit.SetId(call.Reader.ReadInt64());
    };
    // The JSON reader needs the same replacement as the wire reader; with only one of them
    // changed, units loaded from the other form would hold an id without being registered.
    row.ReadJson = [](JsonReadCall& call) {
        auto& unit = static_cast<GameStateUnit&>(call.Instance());
        unit.SetId(call.Reader.ReadInt64());
    };
    return row;
}

}  // namespace

// Owns the state messages. Tables keep the addresses of other members of this object, so it must
// stay where it was built: a copy would still point into the first one. States() keeps the single
// instance.
struct StateMessages {
    // These two are borrowed from the model's messages, not owned. As member initializers they are
    // bound before the constructor's body runs, which Number and Amount depend on.
    const MessageType& BigNumberType = ModelMessage(15);
    const MessageType& ItemAmountType = ModelMessage(16);
    // The messages below are default-constructed before the constructor's body starts, so their
    // addresses are valid there even while their contents are still empty.
    MessageType RandType, CountersType, GameStateType, UnitType;
    MessageType IndustryUnitType, IndustryManagerType, MainIndustryType, EventIndustryType, ProducingType, GoldType, TrophyType;
    MessageType WorldType, TradeManagerType, TradeType, ScienceManagerType, ResearcherType, ScienceType;
    MessageType RankManagerType, MainRankType, EventRankType, RankMissionType, CollectType, OwnType, PromoteType, TradeMissionType,
        UnlockType, SpendType;
    MessageType TimeSkipsType, TimeSkipWrapType, SchedulerType;
    // The index carries meaning in both arrays. BpKinds[i] has registry key 70 + i and include
    // number 100 + i; BpEventKinds[i] has key 81 + i and include number 100 + i within the event
    // message. The sizes 11 and 8 are repeated in the loops of BuildBattlePass and StateBindings,
    // so a new kind changes all of these together.
    MessageType BattlePassType, BpMissionType, BpEventMissionType, BpKinds[11], BpEventKinds[8], BpContainerType, BpRewardType,
        BpFreeType, BpPremiumType;
    MessageType ProfileType, PlayerType, BlobType, SmallStateType;

    // The ordinary row for a number. A member whose constructor gives it a value other than zero
    // needs FreshNumber instead.
    template <typename T>
    Member Number(std::int32_t field, std::string_view name, BigNumberPtr T::*member) const {
        return Members::MessageMember(field, name, member, BigNumberType, "Logic.Game.BigNumber");
    }
    // A number whose constructor default is not zero: a present field is read into a zero
    // number, so the saved value comes back whatever the constructor held. The constructor's own
    // number, held by nobody else, is reset and reused (one allocation fewer per unit read).
    static ObjectPtr ZeroNumber(BigNumberPtr& held) {
        if (!held || held.use_count() != 1) return nullptr;  // shared: a new number, as written
        *held = BigNumber();
        // The returned pointer shares the member's own number, so reading fills that object in
        // place. With a count of 1 the number is set to zero and handed over; with a count of 2
        // the other holder would see it change, hence the nullptr above.
        return held;
    }
    template <typename T>
    Member FreshNumber(std::int32_t field, std::string_view name, BigNumberPtr T::*member) const {
        // Starts from Number's row and keeps its writer, so the two kinds of row write alike and
        // differ only in reading.
        Member row = Number(field, name, member);
        // The lambda captures the message's address and not `this`, so the row does not depend on
        // the StateMessages object to reach it.
        row.Read = [member, type = &BigNumberType](ReadCall& call) {
            auto& owner = static_cast<T&>(call.Instance());
            // ReadNested is given the IsA<BigNumber> test for its result, which is what lets the
            // static cast stand without a check of its own.
            owner.*member = std::static_pointer_cast<BigNumber>(
                MessageCodec::ReadNested(*type, call.Reader, ZeroNumber(owner.*member), Members::IsA<BigNumber>, "Logic.Game.BigNumber"));
        };
        // The same reading for JSON. Both forms have to start from zero, or a save would come back
        // with different numbers depending on the form it was stored in.
        row.ReadJson = [member, type = &BigNumberType](JsonReadCall& call) {
            auto& owner = static_cast<T&>(call.Instance());
            owner.*member = std::static_pointer_cast<BigNumber>(
                JsonMessageCodec::ReadNested(*type, call.Reader, ZeroNumber(owner.*member), Members::IsA<BigNumber>, "Logic.Game.BigNumber"));
        };
        return row;
    }
    template <typename T>
    Member Amount(std::int32_t field, std::string_view name, ItemAmountPtr T::*member) const {
        return Members::MessageMember(field, name, member, ItemAmountType, "Logic.Game.ItemAmount");
    }
    // A member typed with a unit class: written and read through GameStateUnit, then checked; in
    // the JSON form read as its declared class reads it (so GameStateUnit's hook is not queued).
    template <typename T, typename M>
    Member Unit(std::int32_t field, std::string_view name, std::shared_ptr<M> T::*member, const MessageType& declared, std::int32_t key) const {
        // Two messages are at work: UnitType is the root that frames the value on the wire,
        // `declared` is the class that JSON is read as. `key` supplies only the declared name, so
        // it must belong to the same class as `declared`, as GoldType and 50 do.
        return StateMembers::Object(field, name, member, UnitType, declared, Row(key)->FullName);
    }
    template <typename T, typename M>
    Member Units(std::int32_t field, std::string_view name, std::optional<std::vector<std::shared_ptr<M>>> T::*member, const MessageType& declared,
                 std::int32_t key) const {
        // The list form of Unit, with the same pairing of `declared` and `key`. A null element
        // makes the write fail before any element of the list is written.
        return StateMembers::List(field, name, member, UnitType, declared, Row(key)->FullName);
    }

    // Class for a type derived from GameStateUnit. Requests is assigned, not appended to, so a
    // further request for such a type must be added after this call.
    template <typename C>
    void UnitClass(MessageType& type, std::int32_t key) {
        Class<C>(type, key);
        type.Requests = {UnitState()};
    }
    template <typename C>
    void UnitBase(MessageType& type, std::int32_t key) {
        Abstract<C>(type, key);
        type.Requests = {UnitState()};  // made only when the reader was given an instance
    }
    // Runs C's Initialize once the object has been read. The context is ignored, so unlike the
    // hook set by Publishes this one also works when there is none. The cast is unchecked: C must
    // be the message's class or a base of it.
    template <typename C>
    static void Hook(MessageType& type) {
        type.AfterRead = [](ProtoObject& object, IProtoContext*) { static_cast<C&>(object).Initialize(); };
    }

    // A root that publishes itself under `key` before its fields (Deserialize) and withdraws the
    // key when the read is over (Deserialized).
    template <typename C>
    static void Publishes(MessageType& type, const char* key) {
        // Call this after Class: the name is copied into the closing hook here, so an unnamed
        // message would give an error text without its type.
        type.BeforeRead = [](const ObjectPtr& object, IProtoContext& context) { static_cast<C&>(*object).Deserialize(context); };
        type.PublishedKey = key;
        type.AfterRead = [name = type.Name](ProtoObject& object, IProtoContext* context) {
            // Deserialized takes the context by reference, so a read without one has to end here
            // with an error that names the type.
            if (!context) throw ::Platform::NullReferenceError("Reading " + std::string(name) + " needs a context.");
            static_cast<C&>(object).Deserialized(*context);
        };
    }

    // Fills the tables in place. The shared pieces come first and the two roots, GameState and
    // PlayerState, come after the parts they embed, though the order is mostly for reading: rows
    // hold addresses of other messages, not copies of them.
    StateMessages() {
        Class<Rand>(RandType, 1);
        // The state is always written, 0 included: a generator read from nothing is seeded from
        // the clock, so leaving a 0 out would not bring it back.
        RandType.Members = {StateMembers::Always(1, "state", &Rand::state), Members::Field(2, "sequence", &Rand::sequence)};

        Class<GameState::Counters>(CountersType, 2);
        // The strings in these tables are the JSON names and the integers are the wire's field
        // numbers. Both are part of the saved form, so neither can be changed without losing what
        // existing saves hold under them.
        CountersType.Members = {Members::Field(1, "UnitIds", &GameState::Counters::UnitIds),
                                Members::Field(2, "TimerIds", &GameState::Counters::TimerIds)};

        // BuildUnits already refers to RankManagerType and BattlePassType, which the two calls
        // after it fill in. That works because the includes and rows keep addresses.
        BuildUnits();
        BuildRanks();
        BuildBattlePass();

        Class<TimeSkipStorage::TimeSkipItemWrap>(TimeSkipWrapType, 371);
        TimeSkipWrapType.Members = {Members::Field(1, "Name", &TimeSkipStorage::TimeSkipItemWrap::Name),
                                    Members::Field(2, "Amount", &TimeSkipStorage::TimeSkipItemWrap::Amount)};
        Class<TimeSkipStorage>(TimeSkipsType, 370);
        TimeSkipsType.Members = {StateMembers::List(1, "_mainItems", &TimeSkipStorage::_mainItems, TimeSkipWrapType, Row(371)->FullName),
                                 StateMembers::List(2, "_eventItems", &TimeSkipStorage::_eventItems, TimeSkipWrapType, Row(371)->FullName)};

        Class<EventScheduler>(SchedulerType, 62);
        // The world is a unit, so on the wire it is framed by UnitType: the scheduler's field 1
        // holds a GameStateUnit message, whose include 102 holds the WorldState.
        SchedulerType.Members = {Unit(1, "CurrentEventWorld", &EventScheduler::CurrentEventWorld, WorldType, 51),
                                 Members::Field(2, "_eventFinishTime", &EventScheduler::_eventFinishTime),
                                 Members::Field(3, "_lastEventIndex", &EventScheduler::_lastEventIndex),
                                 StateMembers::Always(4, "_isFirstEvent", &EventScheduler::_isFirstEvent)};
        // The scheduler is not a GameStateUnit, so it cannot use UnitState and stores the
        // delivered state in its own field.
        SchedulerType.Requests = {{"GameState", Row(3), [](ProtoObject& scheduler, const ObjectPtr& value) {
                                       static_cast<EventScheduler&>(scheduler)._gameState = DeliveredState(value);
                                   }}};

        // The root of a saved game. Units and world are embedded here as fields, while Config is
        // only a reference to a config object of key 11.
        Class<GameState>(GameStateType, 3);
        GameStateType.Members = {
            Ref(1, "Config", &GameState::Config, 11),
            Members::MessageMember(2, "_counters", &GameState::_counters, CountersType, Row(2)->FullName),
            Members::Field(3, "CurrentTime", &GameState::CurrentTime),
            Members::Field(4, "DebugTime", &GameState::DebugTime),
            Members::Field(5, "LastUpdate", &GameState::LastUpdate),
            Members::MessageMember(6, "Random", &GameState::Random, RandType, Row(1)->FullName),
            Unit(7, "GoldStorage", &GameState::GoldStorage, GoldType, 50),
            Unit(8, "MainState", &GameState::MainState, WorldType, 51),
            Members::MessageMember(9, "EventScheduler", &GameState::EventScheduler, SchedulerType, Row(62)->FullName),
            Unit(10, "BattlePass", &GameState::BattlePass, BattlePassType, 65),
            Members::MessageMember(11, "TimeSkipStorage", &GameState::TimeSkipStorage, TimeSkipsType, Row(370)->FullName),
            Members::Field(12, "TutorialStep", &GameState::TutorialStep),
            Members::Field(13, "TutorialScenario", &GameState::TutorialScenario),
            Members::MessageMember(14, "Tutorial", &GameState::Tutorial, ModelMessage(450), Row(450)->FullName),
            Members::Repeated(15, "_features", &GameState::_features),
            StateMembers::List(16, "PendingPurchases", &GameState::PendingPurchases, ModelMessage(1000), Row(1000)->FullName),
            Members::Field(17, "PaymentsCount", &GameState::PaymentsCount),
            Number(18, "PlayedSeconds", &GameState::PlayedSeconds)};
        // Published at once, so every unit inside resolves its state as it is read.
        Publishes<GameState>(GameStateType, "GameState");

        Class<PlayerProfile>(ProfileType, 12);
        // There is no field 1. PaymentCount has to stay at 2 to match what is already saved.
        ProfileType.Members = {Members::Field(2, "PaymentCount", &PlayerProfile::PaymentCount)};
        // In member order the profile comes before the player's GameState, so this request can be
        // made before the state has published itself. The pointer is therefore set through the
        // callback and not read from the owner.
        ProfileType.Requests = {{"GameState", Row(3), [](ProtoObject& profile, const ObjectPtr& value) {
                                     static_cast<PlayerProfile&>(profile).GameState = DeliveredState(value);
                                 }}};
        Class<PlayerState>(PlayerType, 13);
        PlayerType.Members = {Members::MessageMember(1, "Profile", &PlayerState::Profile, ProfileType, Row(12)->FullName),
                              Members::MessageMember(2, "GameState", &PlayerState::GameState, GameStateType, Row(3)->FullName)};
        // A separate key from the game state's: while a player is read, its nested GameState
        // publishes itself under "GameState" as well, and the two do not replace each other.
        Publishes<PlayerState>(PlayerType, "PlayerState");

        Class<SavedBlob>(BlobType, 7);
        // No field 3.
        BlobType.Members = {Members::Field(1, "Data", &SavedBlob::Data), Members::Field(2, "IsCompressed", &SavedBlob::IsCompressed),
                            Members::Field(4, "ModelVersion", &SavedBlob::ModelVersion)};

        Class<SmallState>(SmallStateType, 1001);
        SmallStateType.Members = {Members::Field(1, "LastPlayed", &SmallState::LastPlayed), Ref(2, "RankConfig", &SmallState::RankConfig, 28),
                                  Amount(3, "Rank", &SmallState::Rank), Amount(4, "HardItems", &SmallState::HardItems),
                                  Amount(5, "ScienceItems", &SmallState::ScienceItems), Amount(6, "CardsItems", &SmallState::CardsItems)};
        // The context's own "RankConfig" first; field 2's delivery, when it comes, overwrites it.
        SmallStateType.Requests = {{"RankConfig", Row(28), [](ProtoObject& summary, const ObjectPtr& value) {
                                        static_cast<SmallState&>(summary).RankConfig =
                                            dynamic_cast<const Logic::Models::Game::Ranks::RankConfig*>(value.get());
                                    }}};
    }

    // Fills the tree of units. A derived object is nested one include per level: a MainRankManager
    // is a GameStateUnit message whose field 100 holds an IndustryUnit, whose field 103 holds a
    // RankManager, whose field 100 holds the MainRankManager. The include numbers are thus part of
    // the saved form, and each is unique only within its own message.
    void BuildUnits() {
        Class<GameStateUnit>(UnitType, 20);
        // A rank manager is an IndustryUnit, so the writer puts it under 100 -> 103; 101 is read only.
        UnitType.Includes = {{100, &IndustryUnitType}, {101, &RankManagerType, false}, {102, &WorldType}, {103, &BattlePassType}};
        // The id, the parent link and the other fields shared by all units live in this base
        // message; the derived tables list just what their own class adds.
        UnitType.Members = {UnitId(), Members::Field(2, "_destroyed", &GameStateUnit::_destroyed),
                            Link(3, "_parent", &GameStateUnit::_parent, "Logic.Game.IGameStateUnit"),
                            Members::Field(4, "_priority", &GameStateUnit::_priority)};
        UnitType.Requests = {UnitState()};
        // The base hook calls Deserialized, where the derived classes use Initialize through Hook.
        // In JSON a unit member is read as its declared class, so this hook is not queued for it.
        UnitType.AfterRead = [](ProtoObject& unit, IProtoContext*) { static_cast<GameStateUnit&>(unit).Deserialized(); };

        UnitClass<IndustryUnit>(IndustryUnitType, 21);
        // ResearcherType and ProducingType are reached through this table as well, since
        // researchers and producing industries are units themselves and are written from UnitType
        // down.
        IndustryUnitType.Includes = {{100, &IndustryManagerType}, {101, &ProducingType},       {102, &TradeManagerType}, {103, &RankManagerType},
                                     {104, &ScienceManagerType},  {105, &ResearcherType}, {106, &GoldType},         {107, &TrophyType}};
        // _config is declared with the base model's name and is given no registry row, whereas Ref
        // always passes the row of one config class. "StoreItem" is the name in JSON although the
        // member is _storeItem.
        IndustryUnitType.Members = {Members::ReferenceMember(1, "_config", &IndustryUnit::_config, nullptr, "Logic.Models.Base.Model"),
                                    Members::Field(2, "_isVisible", &IndustryUnit::_isVisible),
                                    Members::Field(3, "_isUnlocked", &IndustryUnit::_isUnlocked), Amount(4, "StoreItem", &IndustryUnit::_storeItem)};

        UnitBase<IndustryManager>(IndustryManagerType, 22);
        UnitClass<MainIndustryManager>(MainIndustryType, 58);
        UnitClass<EventIndustryManager>(EventIndustryType, 59);
        // The two concrete managers have no members of their own. Their messages exist to record
        // which class to create, and their data sits in the IndustryManager, IndustryUnit and
        // GameStateUnit levels.
        IndustryManagerType.Includes = {{100, &MainIndustryType}, {101, &EventIndustryType}};
        IndustryManagerType.Members = {Units(1, "_producingIndustries", &IndustryManager::_producingIndustries, ProducingType, 23)};
        // A manager's JSON object has "_config" and "Id" before "_producingIndustries".
        IndustryManagerType.JsonAfterBases = true;
        Hook<IndustryManager>(IndustryManagerType);

        // Neither storage adds a field: what they hold is stored by IndustryUnit. GoldStorage has
        // an Initialize hook and TrophyStorage has none.
        UnitClass<GoldStorage>(GoldType, 50);
        Hook<GoldStorage>(GoldType);
        UnitClass<TrophyStorage>(TrophyType, 63);

        // Held inside a ProducingIndustry but not itself a unit, so it has no id and asks for no
        // state; its link to the parent gets the state on its own.
        Class<ProducingScience>(ScienceType, 36);
        ScienceType.Members = {Link(1, "_parentRef", &ProducingScience::_parentRef, Row(23)->FullName),
                               Members::Field(2, "Collected", &ProducingScience::Collected), Members::Field(3, "Ready", &ProducingScience::Ready)};
        Hook<ProducingScience>(ScienceType);

        UnitClass<ProducingIndustry>(ProducingType, 23);
        // The remaining duration must start from zero when it is read, because the constructor
        // already puts a value there; the nested number would otherwise be read on top of it.
        ProducingType.Members = {FreshNumber(1, "_produceRemainingDuration", &ProducingIndustry::_produceRemainingDuration),
                                 Link(2, "_parentRef", &ProducingIndustry::_parentRef, Row(22)->FullName),
                                 Members::MessageMember(3, "_rand", &ProducingIndustry::_rand, RandType, Row(1)->FullName),
                                 Members::MessageMember(4, "ProducingScience", &ProducingIndustry::ProducingScience, ScienceType, Row(36)->FullName),
                                 Members::Field(5, "_lastProduceTime", &ProducingIndustry::_lastProduceTime)};
        Hook<ProducingIndustry>(ProducingType);

        // Like ProducingScience, a trade is a plain record and not a unit. _boosterValue has a
        // constructor value other than zero and so uses FreshNumber, while _totalStored in the
        // same record can use Number.
        Class<IndustryTrade>(TradeType, 27);
        TradeType.Members = {Link(1, "_industryRef", &IndustryTrade::_industryRef, Row(22)->FullName),
                             Members::Field(2, "UpgradeLevel", &IndustryTrade::UpgradeLevel),
                             FreshNumber(3, "_boosterValue", &IndustryTrade::_boosterValue), Number(4, "_totalStored", &IndustryTrade::_totalStored)};
        Hook<IndustryTrade>(TradeType);
        UnitClass<TradeManager>(TradeManagerType, 26);
        TradeManagerType.Members = {StateMembers::List(1, "_trades", &TradeManager::_trades, TradeType, Row(27)->FullName)};
        Hook<TradeManager>(TradeManagerType);

        UnitClass<Researcher>(ResearcherType, 46);
        ResearcherType.Members = {Members::Field(1, "Level", &Researcher::Level), Members::Field(2, "IsNew", &Researcher::IsNew)};
        Hook<Researcher>(ResearcherType);
        UnitClass<ScienceManager>(ScienceManagerType, 37);
        // Researchers are units and go through Units, each framed by UnitType; the trades above
        // are plain records and are written directly as their own message.
        ScienceManagerType.Members = {Units(1, "_researchers", &ScienceManager::_researchers, ResearcherType, 46)};
        Hook<ScienceManager>(ScienceManagerType);

        UnitClass<WorldState>(WorldType, 51);
        // The managers are units and are framed by UnitType, while the shop state, caravan,
        // booster and offers are records whose messages come from the model's side through
        // ModelMessage.
        WorldType.Members = {Ref(1, "Config", &WorldState::Config, 54),
                             Members::Field(2, "_lastUpdate", &WorldState::_lastUpdate),
                             Unit(3, "RankManager", &WorldState::RankManager, RankManagerType, 33),
                             Unit(4, "ScienceManager", &WorldState::ScienceManager, ScienceManagerType, 37),
                             Unit(5, "TradeManager", &WorldState::TradeManager, TradeManagerType, 26),
                             Units(6, "_industryManagers", &WorldState::_industryManagers, IndustryManagerType, 22),
                             Unit(7, "TrophyStorage", &WorldState::TrophyStorage, TrophyType, 63),
                             Members::MessageMember(8, "ShopState", &WorldState::ShopState, ModelMessage(410), Row(410)->FullName),
                             Members::MessageMember(9, "Karavan", &WorldState::Karavan, ModelMessage(313), Row(313)->FullName),
                             Members::MessageMember(10, "X2Booster", &WorldState::X2Booster, ModelMessage(314), Row(314)->FullName),
                             Members::MessageMember(11, "Offers", &WorldState::Offers, ModelMessage(356), Row(356)->FullName)};
        Hook<WorldState>(WorldType);
    }

    // Fills the rank managers and their missions. Managers are units with ids; missions are plain
    // records that find their manager again through the _rankRef link.
    void BuildRanks() {
        UnitBase<RankManager>(RankManagerType, 33);
        UnitClass<MainRankManager>(MainRankType, 56);
        UnitClass<EventRankManager>(EventRankType, 57);
        RankManagerType.Includes = {{100, &MainRankType}, {101, &EventRankType}};
        // Mission elements are written through the abstract RankMission message, so the include
        // number inside each element tells the reader which mission class to create.
        RankManagerType.Members = {StateMembers::List(1, "_missions", &RankManager::_missions, RankMissionType, Row(30)->FullName)};

        Abstract<RankMission>(RankMissionType, 30);
        Class<CollectMission>(CollectType, 31);
        CollectType.Members = {Number(1, "_collected", &CollectMission::_collected)};
        // OwnMission, like UnlockMission below, has no rows: nothing of its own is saved, and only
        // the link, config and state of the base come back.
        Class<OwnMission>(OwnType, 32);
        Class<PromoteMission>(PromoteType, 47);
        PromoteType.Members = {Number(1, "_promoted", &PromoteMission::_promoted)};
        Class<TradeMission>(TradeMissionType, 48);
        TradeMissionType.Members = {Members::Field(1, "_count", &TradeMission::_count)};
        Class<UnlockMission>(UnlockType, 49);
        Class<SpendMission>(SpendType, 55);
        SpendType.Members = {Number(1, "_spent", &SpendMission::_spent)};
        RankMissionType.Includes = {{100, &CollectType}, {101, &OwnType}, {102, &PromoteType}, {103, &TradeMissionType}, {104, &UnlockType},
                                    {105, &SpendType}};
        RankMissionType.Members = {Link(1, "_rankRef", &RankMission::_rankRef, Row(33)->FullName), Ref(2, "Config", &RankMission::Config, 29),
                                   Members::Field(3, "_state", &RankMission::_state)};
        // Set on the base message, so a single hook covers the six mission kinds and none of them
        // registers one itself.
        Hook<RankMission>(RankMissionType);
    }

    // Fills the battle pass: missions, rewards and the manager that owns both lists. The order of
    // the BpKinds and BpEventKinds entries must not change, since the include numbers and keys are
    // computed from the index.
    void BuildBattlePass() {
        Abstract<BpMission>(BpMissionType, 68);
        Abstract<BpEventMission>(BpEventMissionType, 69);
        Class<BpPurchaseProducerMission>(BpKinds[0], 70);
        Class<BpUnlockProducerMission>(BpKinds[1], 71);
        Class<BpUnlockIndustryMission>(BpKinds[2], 72);
        Class<BpOwnScienceMission>(BpKinds[3], 73);
        Class<BpCollectScienceMission>(BpKinds[4], 74);
        Class<BpSpendScienceMission>(BpKinds[5], 75);
        Class<BpOpenChestMission>(BpKinds[6], 76);
        Class<BpCollectRankMissionMission>(BpKinds[7], 77);
        Class<BpRankUpMission>(BpKinds[8], 78);
        Class<BpCollectCardMission>(BpKinds[9], 79);
        Class<BpPromoteManagerMission>(BpKinds[10], 80);
        Class<BpEventPurchaseProducerMission>(BpEventKinds[0], 81);
        Class<BpEventUnlockProducerMission>(BpEventKinds[1], 82);
        Class<BpEventUnlockIndustryMission>(BpEventKinds[2], 83);
        Class<BpEventCollectScienceMission>(BpEventKinds[3], 84);
        Class<BpEventSpendScienceMission>(BpEventKinds[4], 85);
        Class<BpEventCollectCardMission>(BpEventKinds[5], 86);
        Class<BpEventPromoteManagerMission>(BpEventKinds[6], 87);
        Class<BpEventRankUpMission>(BpEventKinds[7], 88);
        // Include numbers follow the mission type values: 100 + i for the main kinds, then 111 for
        // the event kinds, which carry 100 + i again inside.
        for (std::int32_t i = 0; i < 11; ++i) BpMissionType.Includes.push_back({100 + i, &BpKinds[i]});
        BpMissionType.Includes.push_back({111, &BpEventMissionType});
        // The same number can mean different kinds on the two levels. BpKinds[4] is
        // BpCollectScienceMission, include 104; its event counterpart is BpEventKinds[3], include
        // 103. An event mission of that kind is therefore stored as BpMission, then 111, then 103.
        for (std::int32_t i = 0; i < 8; ++i) BpEventMissionType.Includes.push_back({100 + i, &BpEventKinds[i]});
        BpMissionType.Members = {Link(1, "_managerRef", &BpMission::_managerRef, Row(65)->FullName), Ref(2, "Config", &BpMission::Config, 66),
                                 Members::Field(3, "_timeOfActivation", &BpMission::_timeOfActivation),
                                 Members::Field(4, "_target", &BpMission::_target), Members::Field(5, "State", &BpMission::State)};
        Hook<BpMission>(BpMissionType);

        Abstract<BpRewardContainer::BpReward>(BpRewardType, 91);
        Class<BpRewardContainer::BpFreeReward>(BpFreeType, 92);
        Class<BpRewardContainer::BpPremiumReward>(BpPremiumType, 93);
        BpRewardType.Includes = {{100, &BpFreeType}, {101, &BpPremiumType}};
        // The collected flag belongs to the base, so the free and premium messages stay empty and
        // serve only to tell the two classes apart.
        BpRewardType.Members = {Members::Field(1, "IsCollected", &BpRewardContainer::BpReward::IsCollected)};
        Class<BpRewardContainer>(BpContainerType, 90);
        // Free and Premium are both written through BpRewardType, with the class given by include
        // 100 or 101. In JSON each is read as its own declared class, so a value of the other kind
        // does not belong in either member.
        BpContainerType.Members = {Link(1, "_managerRef", &BpRewardContainer::_managerRef, Row(65)->FullName),
                                   Ref(2, "_model", &BpRewardContainer::_model, 89), Members::Field(3, "Tokens", &BpRewardContainer::Tokens),
                                   StateMembers::Object(4, "Free", &BpRewardContainer::Free, BpRewardType, BpFreeType, Row(92)->FullName),
                                   StateMembers::Object(5, "Premium", &BpRewardContainer::Premium, BpRewardType, BpPremiumType, Row(93)->FullName)};
        Hook<BpRewardContainer>(BpContainerType);

        UnitClass<BattlePassManager>(BattlePassType, 65);
        BattlePassType.Members = {Members::Field(1, "_timeOfReset", &BattlePassManager::_timeOfReset),
                                  StateMembers::List(2, "_missions", &BattlePassManager::_missions, BpMissionType, Row(68)->FullName),
                                  StateMembers::List(3, "_rewards", &BattlePassManager::_rewards, BpContainerType, Row(90)->FullName),
                                  Members::Field(4, "IsPremium", &BattlePassManager::IsPremium),
                                  Members::Field(5, "LastOfferShow", &BattlePassManager::LastOfferShow)};
        Hook<BattlePassManager>(BattlePassType);
    }
};

namespace {
// Built on the first call and kept until the program ends, which is what keeps the addresses in
// the bindings valid. The constructor must not come back here: entering a static's initialization
// again from within itself is undefined behaviour.
const StateMessages& States() {
    static const StateMessages messages;
    return messages;
}
}  // namespace

// Pairs each state message with its registry key and C++ type. Config classes and embedded model
// records that the tables above refer to, such as keys 11, 28 and 410, are not in this list. A new
// state class needs a line here besides its table.
std::vector<TypeBinding> StateBindings() {
    const StateMessages& m = States();
    // Stores the message's address, so the argument has to be a member of the static StateMessages
    // and never a temporary.
    auto bind = [](std::int32_t key, std::type_index type, const MessageType& message) { return TypeBinding{key, type, &message, false, {}, {}, {}}; };
    std::vector<TypeBinding> bindings = {
        bind(1, typeid(Rand), m.RandType),
        bind(2, typeid(GameState::Counters), m.CountersType),
        bind(3, typeid(GameState), m.GameStateType),
        bind(7, typeid(SavedBlob), m.BlobType),
        bind(12, typeid(PlayerProfile), m.ProfileType),
        bind(13, typeid(PlayerState), m.PlayerType),
        bind(20, typeid(GameStateUnit), m.UnitType),
        bind(21, typeid(IndustryUnit), m.IndustryUnitType),
        bind(22, typeid(IndustryManager), m.IndustryManagerType),
        bind(23, typeid(ProducingIndustry), m.ProducingType),
        bind(26, typeid(TradeManager), m.TradeManagerType),
        bind(27, typeid(IndustryTrade), m.TradeType),
        bind(30, typeid(RankMission), m.RankMissionType),
        bind(31, typeid(CollectMission), m.CollectType),
        bind(32, typeid(OwnMission), m.OwnType),
        bind(33, typeid(RankManager), m.RankManagerType),
        bind(36, typeid(ProducingScience), m.ScienceType),
        bind(37, typeid(ScienceManager), m.ScienceManagerType),
        bind(46, typeid(Researcher), m.ResearcherType),
        bind(47, typeid(PromoteMission), m.PromoteType),
        bind(48, typeid(TradeMission), m.TradeMissionType),
        bind(49, typeid(UnlockMission), m.UnlockType),
        bind(50, typeid(GoldStorage), m.GoldType),
        bind(51, typeid(WorldState), m.WorldType),
        bind(55, typeid(SpendMission), m.SpendType),
        bind(56, typeid(MainRankManager), m.MainRankType),
        bind(57, typeid(EventRankManager), m.EventRankType),
        bind(58, typeid(MainIndustryManager), m.MainIndustryType),
        bind(59, typeid(EventIndustryManager), m.EventIndustryType),
        bind(62, typeid(EventScheduler), m.SchedulerType),
        bind(63, typeid(TrophyStorage), m.TrophyType),
        bind(65, typeid(BattlePassManager), m.BattlePassType),
        bind(68, typeid(BpMission), m.BpMissionType),
        bind(69, typeid(BpEventMission), m.BpEventMissionType),
        bind(90, typeid(BpRewardContainer), m.BpContainerType),
        bind(91, typeid(BpRewardContainer::BpReward), m.BpRewardType),
        bind(92, typeid(BpRewardContainer::BpFreeReward), m.BpFreeType),
        bind(93, typeid(BpRewardContainer::BpPremiumReward), m.BpPremiumType),
        bind(370, typeid(TimeSkipStorage), m.TimeSkipsType),
        bind(371, typeid(TimeSkipStorage::TimeSkipItemWrap), m.TimeSkipWrapType),
        bind(1001, typeid(SmallState), m.SmallStateType),
    };
    // The mission kinds, keys 70..80 and 81..88, carry their own class's type.
    auto bindKind = [&](std::int32_t key, const MessageType& kind) {
        // The array entry no longer knows its C++ class, so an instance is made just to ask for
        // it; typeid on a reference to a polymorphic object gives the class it was created as.
        // This needs Create, which Abstract does not set, so the abstract keys 68 and 69 are bound
        // by name above.
        const ObjectPtr sample = kind.Create();
        const ProtoObject& object = *sample;
        bindings.push_back(bind(key, typeid(object), kind));
    };
    // The first loop covers keys 70 (i = 0) to 80 (i = 10), the second 81 to 88. Keys and arrays
    // stay in step only because BuildBattlePass fills the entries in ascending key order.
    for (std::int32_t i = 0; i < 11; ++i) bindKind(70 + i, m.BpKinds[i]);
    for (std::int32_t i = 0; i < 8; ++i) bindKind(81 + i, m.BpEventKinds[i]);
    return bindings;
}

}  // namespace Protobuf
