/*
 * Builds a text key with named parameters and prints it. The Format overloads and the single-value
 * constructor defined here pack their arguments into a Map and hand it to the Map constructor,
 * which rejects repeated names.
 */
#include "Logic/Models/Base/TextParams.h"

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Logic::Models::Base {

TextParam::TextParam(double value) : Text(::Platform::Text::FormatGeneral(value)) {}

TextParams::TextParams(std::optional<std::string> textID, Map params) : TextID(std::move(textID)) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Compares each name with those before it. params moves into Params only after the whole
        // check, so the names are still intact for the message.
        for (std::size_t j = 0; j < i; ++j) {
            if (params[j].first == params[i].first) {
                throw ::Platform::ArgumentError("An item with the same key has already been added. Key: " + params[i].first);
            }
        }
    }
    Params = std::move(params);
}

TextParams::TextParams(std::optional<std::string> textID, TextParam value) : TextParams(std::move(textID), Map{{"0", std::move(value)}}) {}

TextParams TextParams::Format(std::optional<std::string> textID, std::string param1, TextParam value1) {
    return TextParams(std::move(textID), Map{{std::move(param1), std::move(value1)}});
}

TextParams TextParams::Format(std::optional<std::string> textID, std::string param1, TextParam value1, std::string param2, TextParam value2) {
    return TextParams(std::move(textID), Map{{std::move(param1), std::move(value1)}, {std::move(param2), std::move(value2)}});
}

std::string TextParams::ToString() const {
    std::string params = "None";
    if (Params) {
        params.clear();
        for (const auto& [name, value] : *Params) {
            // Entries are quoted, so params is non-empty after the first one: a=1 and b=2 give
            // 'a=1';'b=2'. An empty map prints nothing here, while a missing one prints None.
            if (!params.empty()) params += ";";
            params += "'" + name + "=" + value.Text + "'";
        }
    }
    return "TextID:" + (IsEmpty() ? std::string("None") : *TextID) + ", Params:" + params;
}

}  // namespace Logic::Models::Base
