#pragma once

// The SAX events of a JSON text as a log, one line per event, from nlohmann's parser and from ours
// (json/TextParser.h), so that tests and the fuzz checks can compare the two: the same acceptance,
// events, values (floats by their exact bits and their text) and error message.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "json/Document.h"
#include "json/TextParser.h"

namespace JsonEventLog {

struct Outcome {
    bool Accepted = false;
    std::string Log;

    bool operator==(const Outcome&) const = default;
};

class Recorder {
public:
    std::string Log;

    bool null() { return Line("null"); }
    bool boolean(bool value) { return Line(value ? "true" : "false"); }
    bool number_integer(Platform::Json::Document::number_integer_t value) { return Line("integer " + std::to_string(value)); }
    bool number_unsigned(Platform::Json::Document::number_unsigned_t value) {
        return Line("unsigned " + std::to_string(value));
    }
    bool number_float(Platform::Json::Document::number_float_t value, const std::string& text) {
        char bits[40];
        std::snprintf(bits, sizeof bits, "%a", value);
        return Line("float " + std::string(bits) + " " + text);
    }
    bool string(std::string& value) { return Line("string " + Sized(value)); }
    bool binary(Platform::Json::Document::binary_t&) { return Line("binary"); }
    bool start_object(std::size_t) { return Line("{"); }
    bool key(std::string& name) { return Line("key " + Sized(name)); }
    bool end_object() { return Line("}"); }
    bool start_array(std::size_t) { return Line("["); }
    bool end_array() { return Line("]"); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        Line(std::string("error ") + error.what());
        return false;
    }

private:
    static std::string Sized(const std::string& text) { return std::to_string(text.size()) + ":" + text; }
    bool Line(const std::string& line) {
        Log += line;
        Log += '\n';
        return true;
    }
};

inline Outcome ByNlohmann(std::string_view text) {
    Recorder recorder;
    const bool accepted = Platform::Json::Document::sax_parse(text.data(), text.data() + text.size(), &recorder,
                                                              nlohmann::detail::input_format_t::json, true, false);
    return {accepted, recorder.Log};
}

inline Outcome ByTextParser(std::string_view text) {
    Recorder recorder;
    const bool accepted = Platform::Json::Detail::ParseText(text, recorder);
    return {accepted, recorder.Log};
}

}  // namespace JsonEventLog
