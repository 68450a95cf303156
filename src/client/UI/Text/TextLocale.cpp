/*
 * Keeps a localized text current in two stages. A change of the main or a nested raw text runs
 * ExpandNested, which stores the text with nested keys resolved in _expanded; UpdateLocale then
 * applies the parameters to a copy and publishes it. A parameter change enters at the second stage
 * only. Subscriptions capture this object and live in _disposableList, so Dispose must release
 * them before the members go.
 */
#include "UI/Text/TextLocale.h"

#include <algorithm>
#include <exception>

#include "Localization/LocalizationFacade.h"
#include "UI/Text/ReplaceAll.h"
#include "log/EngineLog.h"

namespace UI::Text {

namespace {

std::string KeyText(const TypedEntities::LocaleKey& key) { return key.Value() ? *key.Value() : std::string(); }

// The facade's store; NullReferenceError while none is set.
std::shared_ptr<Localization::ILocalization> FacadeStore() {
    // Called only for its exception, so that no caller receives an empty store.
    Localization::LocalizationFacade::Common();
    return Localization::LocalizationFacade::Instance();
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

std::string JoinChain(const std::vector<std::string>& chain, const std::string& last) {
    std::string text;
    for (const auto& key : chain) {
        text.append(key);
        text.append(" -> ");
    }
    text.append(last);
    return text;
}

constexpr std::string_view NestedOpening = "{locale:";

}  // namespace

TextLocale::TextLocale(const TypedEntities::LocaleKey& textId)
    : TextLocale(KeyText(textId), FacadeStore()->GetRawLocaleValue(textId), FacadeStore()) {}

TextLocale::TextLocale(const TypedEntities::LocaleKey& textId, Localization::RawLocaleValue locale,
                       std::shared_ptr<Localization::ILocalization> source)
    : TextLocale(KeyText(textId), std::move(locale), std::move(source)) {}

TextLocale::TextLocale(const TypedEntities::IapId& iapId, Localization::RawLocaleValue locale)
    : TextLocale(iapId.ToString(), std::move(locale), nullptr) {}

// Members are initialized in declaration order, so _locale reads the raw text before _rawLocale
// takes the handle. Declaring _rawLocale first would leave _locale reading a moved-from handle.
TextLocale::TextLocale(std::string id, Localization::RawLocaleValue rawLocale,
                       std::shared_ptr<Localization::ILocalization> source)
    : _locale(rawLocale->Value()), _id(std::move(id)), _rawLocale(std::move(rawLocale)), _source(std::move(source)) {
    Follow();
}

TextLocale::~TextLocale() { Dispose(); }

void TextLocale::Follow() {
    // The current raw text arrives inside Subscribe: the first output, then every change.
    _disposableList += _rawLocale->Subscribe([this](const std::string&) {
        ExpandNested();
        UpdateLocale();
    });
}

void TextLocale::Dispose() {
    if (_disposed) return;
    // Set before anything is released, so a callback that runs during the teardown finds the text
    // disposed and does nothing.
    _disposed = true;
    _replaces.clear();
    _locale.Dispose();
    _disposableList.Dispose();
    _nestedRaw.clear();
}

void TextLocale::SetParam(const std::string& name, std::string text) {
    if (_disposed) return;
    std::string placeholder;
    placeholder.reserve(name.size() + 2);
    placeholder.push_back('{');
    placeholder.append(name);
    placeholder.push_back('}');
    // A linear search over a vector keeps the order of first binding, which decides the result in
    // UpdateLocale. Binding a name again changes its value but not its place.
    auto found = std::find_if(_replaces.begin(), _replaces.end(),
                              [&placeholder](const auto& replace) { return replace.first == placeholder; });
    if (found != _replaces.end()) {
        found->second = std::move(text);
    } else {
        _replaces.emplace_back(std::move(placeholder), std::move(text));
    }
    UpdateLocale();
}

void TextLocale::Own(Platform::Rx::Subscription subscription) {
    // Subscribing can deliver a value at once, and a listener of the output may dispose this text
    // in response. The subscription then arrives here late and is ended instead of kept.
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _disposableList += std::move(subscription);
}

void TextLocale::UpdateLocale() {
    if (_disposed) return;
    // Starts from _expanded, not from the last output, because the output no longer holds the
    // placeholders a new value must fill.
    std::string text = _expanded;
    for (const auto& replace : _replaces) ReplaceAll(text, replace.first, replace.second);
    _locale.Set(std::move(text));
}

void TextLocale::ExpandNested() {
    if (_disposed) return;
    const std::string raw = _rawLocale->Value();
    if (!_source) {
        _expanded = raw;
        return;
    }
    _expanding = true;  // the raw texts met now are followed without building the text again
    // The chain starts with the text's own id, so a text that names itself is refused as a cycle
    // at the first step.
    std::vector<std::string> chain{_id};
    Expanded expanded;
    auto text = Expand(raw, chain, expanded);
    _expanding = false;
    if (!text) {
        Refuse(_id, "", "the expanded text is longer than 65536 bytes");
        text = raw;
    }
    _expanded = std::move(*text);
}

// Copies the plain stretches and replaces each well-formed nested key between them. Recursion runs
// through ExpandKey, and the shared map keeps a key from being expanded twice in one build.
std::optional<std::string> TextLocale::Expand(const std::string& raw, std::vector<std::string>& chain,
                                              Expanded& expanded) {
    std::string text;
    std::size_t from = 0;
    std::size_t at = raw.find(NestedOpening);
    while (at != std::string::npos && !_disposed) {
        const std::size_t keyStart = at + NestedOpening.size();
        std::size_t end = keyStart;
        while (end < raw.size() && IsKeyChar(raw[end])) ++end;
        // Only key characters follow, so no further opening can exist; the tail is copied as
        // written.
        if (end == raw.size()) break;  // unclosed up to the end
        if (raw[end] != '}') {
            // In "{locale:a{locale:b}" the scan stops at the second brace and finds the valid key
            // there. `from` stays put, so the skipped part is still copied.
            at = raw.find(NestedOpening, end);
            continue;
        }
        text.append(raw, from, at - from);
        text.append(ExpandKey(raw.substr(keyStart, end - keyStart),
                              std::string_view(raw).substr(at, end + 1 - at), chain, expanded));
        // Checked after each key, so that repeated large expansions stop early instead of first
        // building the whole text.
        if (text.size() > MaxExpandedLength) return std::nullopt;
        from = end + 1;
        at = raw.find(NestedOpening, from);
    }
    text.append(raw, from, std::string::npos);
    if (text.size() > MaxExpandedLength) return std::nullopt;
    return text;
}

std::string TextLocale::ExpandKey(const std::string& key, std::string_view written, std::vector<std::string>& chain,
                                  Expanded& expanded) {
    // Holds finished expansions only. Keys still being expanded are in the chain instead, so this
    // shortcut cannot hide a cycle.
    if (auto done = expanded.find(key); done != expanded.end()) return done->second;
    const std::string name(written.substr(1, written.size() - 2));  // locale:some.key
    if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
        Refuse(chain.back(), name, "the nested key refers back to itself: " + JoinChain(chain, key));
        return std::string(written);
    }
    // The text's own id counts as one entry, so at most seven levels of nested keys are expanded
    // below it.
    if (chain.size() >= MaxNestingDepth) {
        Refuse(chain.back(), name, "nested keys deeper than 8: " + JoinChain(chain, key));
        return std::string(written);
    }
    std::string raw;
    // A failing lookup costs only this key: it stays as written and the rest of the text is still
    // built.
    try {
        raw = NestedRaw(key);
    } catch (const std::exception& error) {
        Refuse(chain.back(), name, error.what());
        return std::string(written);
    }
    chain.push_back(key);
    auto text = Expand(raw, chain, expanded);
    chain.pop_back();
    if (!text) {
        Refuse(key, "", "the expanded text is longer than 65536 bytes");
        text = raw;
    }
    return expanded.emplace(key, std::move(*text)).first->second;
}

std::string TextLocale::NestedRaw(const std::string& key) {
    auto found = _nestedRaw.find(key);
    if (found == _nestedRaw.end()) {
        auto raw = _source->GetRawLocaleValue(TypedEntities::LocaleKey(key));
        // Stored before subscribing, so each key is looked up and followed once; later expansions
        // reuse the entry until Dispose.
        found = _nestedRaw.emplace(key, raw).first;
        _disposableList += raw->Subscribe([this](const std::string&) {
            // Subscribing delivers the current text at once, in the middle of an expansion.
            // Without this test that delivery would start a nested expansion; later changes pass
            // it and rebuild the text.
            if (_expanding) return;
            ExpandNested();
            UpdateLocale();
        });
    }
    return found->second->Value();
}

// The "text " prefix keeps ids apart from nested names, which begin with "locale:", so both kinds
// share one set.
void TextLocale::Refuse(const std::string& id, const std::string& name, std::string reason) {
    // A nested key once, whichever texts name it; a text passing the cap once.
    if (!_logged.insert(name.empty() ? "text " + id : name).second) return;
    std::string line = "Fill replacement excepton at ";
    line.append(id);
    line.append(" : ");
    line.append(reason);
    Platform::EngineLog::Error(line);
}

}  // namespace UI::Text
