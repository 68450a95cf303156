/*
 * Turns the save tree into JSON and back, and condenses it into the summary. Both readers parse
 * the whole input first and then walk the finished tree with RequireEntries, which follows the
 * field lists down through records, lists and maps. Writing makes no such check.
 */
#include "PlayerState/State.h"

#include <string>
#include <tuple>

#include "json/Json.h"

namespace PlayerState {

namespace {

namespace JsonDetail = ::Platform::Json::Detail;
using ::Platform::Json::JsonPath;

// A null entry in a list or map of records would reach the modules as an empty pointer; a save
// holding one is refused when it is read, naming the entry.
template <typename T>
void RequireEntries(const T& value, const JsonPath& path);

// Only list and map entries come through here, so null is refused for them, while a null record
// member such as EventWorld goes straight to RequireEntries and passes.
template <typename E>
void RequireEntry(const E& entry, const JsonPath& path) {
    if constexpr (JsonDetail::IsSharedPtr<E>::value) {
        if (!entry) path.Fail("null entry");
    }
    RequireEntries(entry, path);
}

template <typename T>
void RequireEntries(const T& value, const JsonPath& path) {
    if constexpr (::Platform::Json::Record<T>) {
        std::apply(
            [&](const auto&... field) { (RequireEntries(value.*field.Pointer, JsonPath(path, field.Name)), ...); },
            ::Platform::Json::Fields<T>::List);
    } else if constexpr (JsonDetail::IsSharedPtr<T>::value || JsonDetail::IsOptional<T>::value) {
        // An absent value ends the walk. A present one keeps the same path, as the pointer adds no
        // level to the JSON.
        if (value) RequireEntries(*value, path);
    } else if constexpr (JsonDetail::VectorLike<T>) {
        for (std::size_t i = 0; i < value.size(); ++i) RequireEntry(value[i], JsonPath(path, i));
    } else if constexpr (JsonDetail::MapLike<T>) {
        using Mapped = typename T::mapped_type;
        // Maps of plain values, such as resource amounts, hold nothing that could be null and are
        // skipped.
        if constexpr (JsonDetail::IsSharedPtr<Mapped>::value || ::Platform::Json::Record<Mapped>) {
            for (const auto& [key, entry] : value) {
                const std::string text = JsonDetail::KeyToText(key);
                RequireEntry(entry, JsonPath::Key(path, text));
            }
        }
    }
}

}  // namespace

SmallState State::GetSmall() const {
    SmallState small;
    small.Hard = ::Scripts::Utils::MathUtils::BigDouble::Zero;
    if (Common && Common->CommonResources) {
        // The hard currency under its literal id, as the summary has always read it.
        auto hard = Common->CommonResources->find(::TypedEntities::ItemId("hardcurrency"));
        if (hard != Common->CommonResources->end()) small.Hard = hard->second;
    }
    if (MainWorld) {
        small.Rank = MainWorld->Rank;
        if (MainWorld->Missions) {
            for (const auto& mission : *MainWorld->Missions) {
                // Statuses Started, Completed, Completed, Collected give 2. Null entries are
                // skipped because a state built in memory has not been through RequireEntries.
                if (mission && mission->Status == Missions::MissionStatus::Completed) ++small.Missions;
            }
        }
        if (MainWorld->Time) small.LastTime = MainWorld->Time->WorldTime;
    }
    return small;
}

::Platform::Json::Document State::ToDocument() const {
    return ::Platform::Json::Write(*this, {.OmitNulls = true});
}

std::string State::ToJson() const { return ::Platform::Json::WriteText(*this, {.OmitNulls = true}); }

State State::FromDocument(const ::Platform::Json::Document& document) {
    State state = ::Platform::Json::Read<State>(document);
    RequireEntries(state, JsonPath());
    return state;
}

State State::FromJson(std::string_view text) {
    // The length limit applies to text only; FromDocument receives input that is already parsed.
    State state = ::Platform::Json::ReadText<State>(text, {.MaxTextBytes = MaxTextBytes});
    RequireEntries(state, JsonPath());
    return state;
}

}  // namespace PlayerState
