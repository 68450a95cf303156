/*
 * Guards a whole-file read with one size test before it and one after it.
 */
#include "StateLogic/CappedText.h"

#include "errors/Error.h"

namespace StateLogic {

namespace {

[[noreturn]] void TooLong(std::string_view name, std::size_t maxBytes) {
    throw Platform::FormatError(std::string(name) + " is longer than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

std::optional<std::string> CappedText::Read(const Platform::Services::IDataFolder& folder, std::string_view name, std::size_t maxBytes) {
    const auto size = folder.FileSize(name);
    if (size && *size > maxBytes) TooLong(name, maxBytes);
    auto text = folder.ReadText(name);
    // The cap itself is allowed: with maxBytes 10, a text of 10 bytes is returned and one of 11
    // throws.
    if (text && text->size() > maxBytes) TooLong(name, maxBytes);
    return text;
}

}  // namespace StateLogic
