#pragma once

// Field lists: a record is described once, by a list of its members, and read and written from
// that list (json/Codec.h). One line per field; the JSON member name is given as text so that
// stored names never depend on how the C++ member is spelt.
//
//   template <> struct Platform::Json::Fields<Reward> {
//       static constexpr auto List = std::make_tuple(
//           Field("Type", &Reward::Type, AsName),   // an enum written by its name
//           Field("Amount", &Reward::Amount));
//   };
//
// Enums are read from a number or, when the enum has a name table, from a member name:
//
//   template <> struct Platform::Json::EnumNames<RewardType> {
//       static constexpr EnumName<RewardType> List[] = {{RewardType::None, "None"}, {RewardType::Gold, "Gold"}};
//   };
//
// A number read for an enum with a name table must be one of its values. An enum that is a set of
// flags says so, and which bits are flags, with an EnumFlags specialisation; a number read for it
// is kept when every bit it sets is one of those flags:
//
//   template <> struct Platform::Json::EnumFlags<Status> {
//       static constexpr Status Known = Status::Visible | Status::Unlocked;
//   };
//
// An enum with neither is read from any number of its underlying type (its values are not known).
//
// A derived record can reuse its base's list: std::tuple_cat(Fields<Base>::List, std::make_tuple(...)).

#include <concepts>
#include <string_view>
#include <type_traits>

namespace Platform::Json {

// How the enums inside one field (also inside its optionals and containers) are written.
enum class EnumStyle { Number, Name };

struct AsNameTag {
    explicit constexpr AsNameTag() = default;
};
// Passed as the third argument of Field: the field's enums are written by their names.
inline constexpr AsNameTag AsName{};

template <typename Owner, typename Member, EnumStyle Style>
struct FieldDescriptor {
    using MemberType = Member;
    static constexpr EnumStyle Enums = Style;

    std::string_view Name;
    Member Owner::*Pointer;
};

template <typename Owner, typename Member>
constexpr FieldDescriptor<Owner, Member, EnumStyle::Number> Field(std::string_view name, Member Owner::*pointer) {
    return {name, pointer};
}

template <typename Owner, typename Member>
constexpr FieldDescriptor<Owner, Member, EnumStyle::Name> Field(std::string_view name, Member Owner::*pointer, AsNameTag) {
    return {name, pointer};
}

// Specialise with `static constexpr auto List = std::make_tuple(Field(...), ...);`.
template <typename T>
struct Fields;

template <typename E>
struct EnumName {
    E Value;
    std::string_view Name;
};

// Specialise with `static constexpr EnumName<E> List[] = {...};`. Several entries may share a value
// (aliases); the first one is the name written.
template <typename E>
struct EnumNames;

// Specialise with `static constexpr E Known = ...;`, every flag of the set or-ed together.
template <typename E>
struct EnumFlags;

template <typename T>
concept Record = requires { Fields<T>::List; };

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::List; };

template <typename E>
concept FlagsEnum = std::is_enum_v<E> && requires {
    { EnumFlags<E>::Known } -> std::convertible_to<E>;
};

}  // namespace Platform::Json
