/*
 * Converts the summary to and from JSON through its field list with default options, so the text
 * and document forms carry the same members.
 */
#include "PlayerState/SmallState.h"

#include "json/Json.h"

namespace PlayerState {

::Platform::Json::Document SmallState::ToDocument() const { return ::Platform::Json::Write(*this); }

std::string SmallState::ToJson() const { return ::Platform::Json::WriteText(*this); }

SmallState SmallState::FromDocument(const ::Platform::Json::Document& document) {
    return ::Platform::Json::Read<SmallState>(document);
}

SmallState SmallState::FromJson(std::string_view text) { return ::Platform::Json::ReadText<SmallState>(text); }

}  // namespace PlayerState
