#pragma once

// IapData: a store product's data as the billing service reports it.
//
// CurrencyAmount is a decimal in the store's form. It is held as its decimal text ("4.99"), so the
// amount is never rounded through a double; CurrencyAmountValue gives a double view for arithmetic.
// The text is a plain decimal: an optional '-', digits, optionally '.' and more digits.
//
// JSON: an object {"Id", "Name", "Description", "PriceString", "CurrencyCode", "CurrencyAmount"},
// the amount as a JSON number (a decimal string is read too). Member names match exactly, then
// ignoring case; absent members stay empty, but the product's Id is required: an absent or null Id
// is a FormatError.

#include <string>
#include <utility>

#include "PluginsIntegration/Payments/IapId.h"
#include "TypedEntities/JsonSupport.h"

namespace PluginsIntegration::Payments {

class IapData final {
public:
    IapData() = default;
    // Throws FormatError when currencyAmount is not a plain decimal.
    IapData(IapId id, std::string name, std::string description, std::string priceString, std::string currencyCode,
            std::string currencyAmount);

    // The store-specific product id.
    const IapId& Id() const { return _id; }
    // The localized title.
    const std::string& Name() const { return _name; }
    // The localized description.
    const std::string& Description() const { return _description; }
    // The localized price text.
    const std::string& PriceString() const { return _priceString; }
    // The ISO 4217 currency code.
    const std::string& CurrencyCode() const { return _currencyCode; }
    // The localized price amount as decimal text, "0" when none was given.
    const std::string& CurrencyAmount() const { return _currencyAmount; }
    // The price amount as a double.
    double CurrencyAmountValue() const;

    // The decimal text of a JSON number (4.99 -> "4.99").
    static std::string DecimalText(double value);
    static std::string DecimalText(std::int64_t value) { return std::to_string(value); }

private:
    IapId _id;
    std::string _name;
    std::string _description;
    std::string _priceString;
    std::string _currencyCode;
    std::string _currencyAmount = "0";
};

template <typename BasicJsonType>
void to_json(BasicJsonType& json, const IapData& data) {
    json = BasicJsonType::object();
    json["Id"] = data.Id();
    json["Name"] = data.Name();
    json["Description"] = data.Description();
    json["PriceString"] = data.PriceString();
    json["CurrencyCode"] = data.CurrencyCode();
    json["CurrencyAmount"] = data.CurrencyAmountValue();
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& json, IapData& data) {
    namespace Support = ::TypedEntities::JsonSupport;
    if (!json.is_object()) Support::ThrowWrongKind(json, "an object", "IapData");

    const BasicJsonType* id = Support::FindSetMember(json, "Id");
    if (id == nullptr) throw Platform::FormatError("IapData has no Id");
    const auto text = [&json](std::string_view name) {
        const BasicJsonType* member = Support::FindSetMember(json, name);
        if (member == nullptr) return std::string();
        if (!member->is_string()) Support::ThrowWrongKind(*member, "a string", "IapData." + std::string(name));
        return member->template get<std::string>();
    };
    std::string amount = "0";
    if (const BasicJsonType* member = Support::FindSetMember(json, "CurrencyAmount")) {
        if (member->is_number_float()) {
            amount = IapData::DecimalText(member->template get<double>());
        } else if (member->is_number_unsigned()) {
            amount = std::to_string(member->template get<std::uint64_t>());
        } else if (member->is_number_integer()) {
            amount = IapData::DecimalText(member->template get<std::int64_t>());
        } else if (member->is_string()) {
            amount = member->template get<std::string>();
        } else {
            Support::ThrowWrongKind(*member, "a decimal number", "IapData.CurrencyAmount");
        }
    }
    data = IapData(id->template get<IapId>(), text("Name"), text("Description"), text("PriceString"),
                   text("CurrencyCode"), std::move(amount));
}

}  // namespace PluginsIntegration::Payments
