/*
 * Plain structs that carry what a scenario file gives each tutorial action, followed by the tables
 * that tie JSON keys to their members. A struct is filled through its Fields list, then moved into
 * its action, which keeps it as Data, copies the label from it and reads the rest when it
 * executes. The quoted keys are the file format, so a member can be renamed freely while its key
 * has to stay as the scenario files write it.
 */
#pragma once

// The scenario file's objects of the thirteen step actions: what each action is given. Every object
// also takes `Id`, a free label. Keys of the step, in the order a step executes them:
//   SetArrow          UiId, Direction (Top 0, Bottom 1, Left 2, Right 3), IsHide, FollowVisible, Order (10)
//   ShowSpetch        PlaceId (a speech point of the block), Locale, WaitClick, IsHide
//   UnlockFeature     Feature (flags)
//   WaitClick         UiId, NoLock
//   UiLock            UiId, IsLock
//   While             WhileCondition, Steps (required)
//   If                IfCondition, Then, Else
//   Wait              Condition, Seconds (one of them must end it)
//   KaravanPause      Pause
//   ShopToCategory    Category (ShopCategory)
//   AddTimeWrap       TimeSkipId, Amount
//   FTUE              Param
//   ReplaceFreeGacha  (none)
// Step lists are held by pointer (null: the key was not given), since a step holds them in turn.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Balance/ShopCategory.h"
#include "Tutorial/Condition.h"
#include "TypedEntities/Features.h"
#include "TypedEntities/LocaleKey.h"
#include "TypedEntities/TimeSkipId.h"
#include "UI/Views/Elements/HintArrow.h"
#include "json/Fields.h"

namespace Tutorial {

class Step;

namespace Actions {

// With IsHide set, SetArrowAction reads none of the other members; otherwise UiId, Direction,
// Order and FollowVisible all go to ShowArrow.
struct SetArrowData {
    std::string Id;
    std::string UiId;
    UI::Views::Elements::HelpArrowDirection Direction = UI::Views::Elements::HelpArrowDirection::Top;
    bool IsHide = false;
    bool FollowVisible = false;
    int Order = 10;
};

// IsHide is tested before WaitClick, so an object with both set hides the bubble and is done at
// once, without waiting for a tap. PlaceId is needed in both cases.
struct ShowSpeechData {
    std::string Id;
    std::string PlaceId;
    TypedEntities::LocaleKey Locale;
    bool WaitClick = false;
    bool IsHide = false;
};

struct UnlockFeatureData {
    std::string Id;
    NewLogic::TypedEntities::Features Feature;
};

struct WaitClickData {
    std::string Id;
    std::string UiId;
    bool NoLock = false;
};

// The initial values mean "unlock, no id", which UiLockAction treats as unlocking everything. An
// id narrows the unlock to that element.
struct UiLockData {
    std::string Id;
    std::string UiId;
    bool IsLock = false;
};

struct WhileData {
    std::string Id;
    std::optional<Condition> WhileCondition;
    // Copying the struct copies the pointer, not the steps, so two copies would share the same
    // Step objects and their running state.
    std::shared_ptr<std::vector<Step>> Steps;
};

// IfAction takes Else when IfCondition is absent, so such an object never reaches Then. A null
// branch and an empty one are handled alike.
struct IfData {
    std::string Id;
    std::optional<Condition> IfCondition;
    std::shared_ptr<std::vector<Step>> Then;
    std::shared_ptr<std::vector<Step>> Else;
};

// When both members are given they race and the first to end finishes the wait: with Seconds 5 and
// a condition met after 2, the step ends after about 2.
struct WaitData {
    std::string Id;
    // The leading :: names the type from outside the struct, because the member takes the same
    // name and would otherwise change what Condition means inside it.
    std::optional<::Tutorial::Condition> Condition;
    // Zero or less means no time limit, since WaitAction starts its timer only for a value above
    // 0.
    float Seconds = 0.0f;
};

// A true Pause is also remembered by the action, so that its Stop can resume the caravan module.
struct CaravanPauseData {
    std::string Id;
    bool Pause = false;
};

struct ShopToCategoryData {
    std::string Id;
    Logic::Models::Game::Shop::ShopCategory Category = Logic::Models::Game::Shop::ShopCategory::BattlePass;
};

struct AddTimeItemData {
    std::string Id;
    ::TypedEntities::TimeSkipId TimeSkipId;
    int Amount = 0;
};

struct FtueData {
    std::string Id;
    std::string Param;
};

struct ReplaceFreeGachaData {
    std::string Id;
};

}  // namespace Actions
}  // namespace Tutorial

// The specialisations stand at global scope because C++ accepts them only in a namespace that
// encloses the primary template, and Tutorial does not enclose Platform::Json. Each has to be
// visible before code that would instantiate the template for its type.
template <>
struct Platform::Json::EnumNames<UI::Views::Elements::HelpArrowDirection> {
    using E = UI::Views::Elements::HelpArrowDirection;
    // An enumerator added to the arrow directions needs a pair here, or it has no text in this
    // table.
    static constexpr EnumName<E> List[] = {{E::Top, "Top"}, {E::Bottom, "Bottom"}, {E::Left, "Left"}, {E::Right, "Right"}};
};

template <>
struct Platform::Json::Fields<Tutorial::Actions::SetArrowData> {
    using T = Tutorial::Actions::SetArrowData;
    // Each entry pairs a key with a member pointer, so the value's type follows from the member. A
    // member added to the struct has no key until it is listed here too.
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("UiId", &T::UiId), Field("Direction", &T::Direction),
                                                 Field("IsHide", &T::IsHide), Field("FollowVisible", &T::FollowVisible),
                                                 Field("Order", &T::Order));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::ShowSpeechData> {
    using T = Tutorial::Actions::ShowSpeechData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("PlaceId", &T::PlaceId), Field("Locale", &T::Locale),
                                                 Field("WaitClick", &T::WaitClick), Field("IsHide", &T::IsHide));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::UnlockFeatureData> {
    using T = Tutorial::Actions::UnlockFeatureData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("Feature", &T::Feature));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::WaitClickData> {
    using T = Tutorial::Actions::WaitClickData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("UiId", &T::UiId), Field("NoLock", &T::NoLock));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::UiLockData> {
    using T = Tutorial::Actions::UiLockData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("UiId", &T::UiId), Field("IsLock", &T::IsLock));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::WhileData> {
    using T = Tutorial::Actions::WhileData;
    // The tuple stores only member pointers, so Step may still be incomplete at this point.
    static constexpr auto List =
        std::make_tuple(Field("Id", &T::Id), Field("WhileCondition", &T::WhileCondition), Field("Steps", &T::Steps));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::IfData> {
    using T = Tutorial::Actions::IfData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("IfCondition", &T::IfCondition),
                                                 Field("Then", &T::Then), Field("Else", &T::Else));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::WaitData> {
    using T = Tutorial::Actions::WaitData;
    static constexpr auto List =
        std::make_tuple(Field("Id", &T::Id), Field("Condition", &T::Condition), Field("Seconds", &T::Seconds));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::CaravanPauseData> {
    using T = Tutorial::Actions::CaravanPauseData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("Pause", &T::Pause));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::ShopToCategoryData> {
    using T = Tutorial::Actions::ShopToCategoryData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("Category", &T::Category));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::AddTimeItemData> {
    using T = Tutorial::Actions::AddTimeItemData;
    static constexpr auto List =
        std::make_tuple(Field("Id", &T::Id), Field("TimeSkipId", &T::TimeSkipId), Field("Amount", &T::Amount));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::FtueData> {
    using T = Tutorial::Actions::FtueData;
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id), Field("Param", &T::Param));
};
template <>
struct Platform::Json::Fields<Tutorial::Actions::ReplaceFreeGachaData> {
    using T = Tutorial::Actions::ReplaceFreeGachaData;
    // Even a lone label is wrapped in a tuple, so this list has the same shape as the others.
    static constexpr auto List = std::make_tuple(Field("Id", &T::Id));
};
