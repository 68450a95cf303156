/*
 * Aims the reader's root slot at a local document, which ReadText fills unless it throws
 * FormatError.
 */
#include "json/Parse.h"

#include "json/Reader.h"

namespace Platform::Json {

Document Parse(std::string_view text, const ReadOptions& options) {
    Document document;
    const JsonPath root;
    Detail::Reader reader({&Detail::DocumentOps, &document, &root}, options);
    reader.ReadText(text);
    return document;
}

}  // namespace Platform::Json
