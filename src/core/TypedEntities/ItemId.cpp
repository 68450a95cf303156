#include "TypedEntities/ItemId.h"

#include <string>

namespace TypedEntities {

namespace {

std::string LowerAscii(std::string_view value) {
    std::string lower(value);
    for (char& c : lower) c = JsonSupport::ToLowerAscii(c);
    return lower;
}

}  // namespace

ItemId::ItemId(std::string_view value) : StringId(LowerAscii(value)) {}

// Each special id is built through the lower-casing constructor, so the stored text is lower case.
ItemId ItemId::Invalid() { return ItemId("_invalid_"); }
ItemId ItemId::RankItem() { return ItemId("__rank__"); }
ItemId ItemId::TradeAmount() { return ItemId("__tradeAmount__"); }
ItemId ItemId::Any() { return ItemId("any"); }
ItemId ItemId::Boost() { return ItemId("__boost__"); }
ItemId ItemId::Hard() { return ItemId("hardcurrency"); }

}  // namespace TypedEntities
