#pragma once

// Binds a world's records into its container by type, one binding per field, walking each record's
// field list in declaration order:
// - a field held by pointer is bound as that very object (an empty pointer as an absent value), so a
//   module that receives a storage record writes into the save;
// - a table held in a std::optional is bound as the object inside the owner (absent when empty);
// - any other record is bound as the object inside the owner;
// - a plain value (an enum, a bool, a level) is bound as a copy taken now.
// The field types of the balance and of the state are all different, so every binding is the only
// one of its type.

#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "Balance/GameBalance.h"
#include "PlayerState/State.h"
#include "di/Container.h"
#include "json/Fields.h"

namespace GameLogic::Modules::Installers {

namespace Detail {
template <typename T>
struct FieldBinding {
    static constexpr bool IsPointer = false;
    static constexpr bool IsOptional = false;
    using Bound = T;
};
template <typename T>
struct FieldBinding<std::shared_ptr<T>> {
    static constexpr bool IsPointer = true;
    static constexpr bool IsOptional = false;
    using Bound = T;
};
template <typename T>
struct FieldBinding<std::optional<T>> {
    static constexpr bool IsPointer = false;
    static constexpr bool IsOptional = true;
    using Bound = T;
};
}  // namespace Detail

class DataInstaller final {
public:
    DataInstaller() = delete;

    // The balance itself, then each of its tables.
    static void InstallBalance(Platform::Di::Container& container, const std::shared_ptr<Balance::GameBalance>& balance);

    // State, the running world's WorldState and CommonState, then every field of CommonState, then
    // every field of the world's record. The other world's record is not bound.
    static void InstallState(Platform::Di::Container& container, const std::shared_ptr<PlayerState::State>& state,
                             const std::shared_ptr<PlayerState::WorldState>& worldState);

    template <Platform::Json::Record Owner>
    static void InstallAllFields(Platform::Di::Container& container, const std::shared_ptr<Owner>& owner) {
        std::apply([&](const auto&... field) { (InstallField(container, owner, field), ...); },
                   Platform::Json::Fields<Owner>::List);
    }

private:
    template <typename Owner, typename Field>
    static void InstallField(Platform::Di::Container& container, const std::shared_ptr<Owner>& owner, const Field& field) {
        using Member = typename Field::MemberType;
        using Binding = Detail::FieldBinding<Member>;
        using Bound = typename Binding::Bound;
        auto& value = (*owner).*(field.Pointer);
        if constexpr (Binding::IsPointer) {
            container.BindInstance<Bound>(value);
        } else if constexpr (Binding::IsOptional) {
            container.BindInstance<Bound>(value ? std::shared_ptr<Bound>(owner, &*value) : std::shared_ptr<Bound>());
        } else if constexpr (Platform::Json::Record<Member>) {
            container.BindInstance<Bound>(std::shared_ptr<Bound>(owner, &value));
        } else {
            container.BindInstance<Bound>(std::make_shared<Bound>(value));
        }
    }
};

}  // namespace GameLogic::Modules::Installers
