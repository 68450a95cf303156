#include "PlayerState/SmallState.h"

#include "json/Json.h"

namespace PlayerState {

::Platform::Json::Document SmallState::ToDocument() const { return ::Platform::Json::Write(*this); }

std::string SmallState::ToJson() const { return ToDocument().dump(); }

SmallState SmallState::FromDocument(const ::Platform::Json::Document& document) {
    return ::Platform::Json::Read<SmallState>(document);
}

SmallState SmallState::FromJson(std::string_view text) { return FromDocument(::Platform::Json::Parse(text)); }

}  // namespace PlayerState
