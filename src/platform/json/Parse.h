#pragma once

// Parse: JSON text to a Document, through the streaming reader (json/Reader.h) with its limits and
// checks: syntax errors, a NUL byte, text after the document, nesting deeper than MaxDepth arrays
// and objects, over-long strings, too many entries and member names given twice are FormatError.
// The nesting limit means no later recursive reader or writer can run out of stack. A UTF-8 byte
// order mark is skipped. ReadOptions::Tolerant relaxes two checks for old saves (json/Reader.h).

#include <string_view>

#include "json/Document.h"
#include "json/Reader.h"

namespace Platform::Json {

Document Parse(std::string_view text, const ReadOptions& options = {});

}  // namespace Platform::Json
