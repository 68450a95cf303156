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
    : TextLocale(KeyText(textId), FacadeStore()->GetRawLocaleValue(textId), FacadeStore(), {KeyText(textId)}) {}

TextLocale::TextLocale(const TypedEntities::LocaleKey& textId, Localization::RawLocaleValue locale,
                       std::shared_ptr<Localization::ILocalization> source)
    : TextLocale(KeyText(textId), std::move(locale), std::move(source), {KeyText(textId)}) {}

TextLocale::TextLocale(const TypedEntities::IapId& iapId, Localization::RawLocaleValue locale)
    : TextLocale(iapId.ToString(), std::move(locale), nullptr, {}) {}

TextLocale::TextLocale(std::string id, Localization::RawLocaleValue rawLocale,
                       std::shared_ptr<Localization::ILocalization> source, std::vector<std::string> chain)
    : _locale(rawLocale->Value()),
      _id(std::move(id)),
      _rawLocale(std::move(rawLocale)),
      _source(std::move(source)),
      _chain(std::move(chain)) {
    Follow();
}

TextLocale::~TextLocale() { Dispose(); }

void TextLocale::Follow() {
    // The current raw text arrives inside Subscribe: the first output, then every change.
    _disposableList += _rawLocale->Subscribe([this](const std::string&) {
        UpdateLocale();
        FillLocaleReplacements();
    });
}

void TextLocale::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _replaces.clear();
    _locale.Dispose();
    _disposableList.Dispose();
    // Inner texts are disposed now and freed with this one: one of them may be delivering.
    for (auto& inner : _innerReplaces) inner.second->Dispose();
}

void TextLocale::SetParam(const std::string& name, std::string text) {
    if (_disposed) return;
    std::string placeholder;
    placeholder.reserve(name.size() + 2);
    placeholder.push_back('{');
    placeholder.append(name);
    placeholder.push_back('}');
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
    if (_disposed) {
        subscription.Dispose();
        return;
    }
    _disposableList += std::move(subscription);
}

void TextLocale::UpdateLocale() {
    if (_disposed) return;
    std::string text = _rawLocale->Value();
    for (const auto& replace : _replaces) ReplaceAll(text, replace.first, replace.second);
    _locale.Set(std::move(text));
}

void TextLocale::FillLocaleReplacements() {
    if (!_source || _disposed) return;
    const std::string raw = _rawLocale->Value();  // a copy: inner texts may add store entries
    std::size_t at = raw.find(NestedOpening);
    while (at != std::string::npos && !_disposed) {
        const std::size_t keyStart = at + NestedOpening.size();
        std::size_t end = keyStart;
        while (end < raw.size() && IsKeyChar(raw[end])) ++end;
        if (end == raw.size()) break;  // unclosed up to the end
        if (raw[end] != '}') {
            at = raw.find(NestedOpening, end);
            continue;
        }
        std::string name = raw.substr(at + 1, end - at - 1);  // locale:some.key
        const std::string key = raw.substr(keyStart, end - keyStart);
        at = raw.find(NestedOpening, end + 1);

        const bool known =
            _refused.contains(name) || std::any_of(_innerReplaces.begin(), _innerReplaces.end(),
                                                   [&name](const auto& inner) { return inner.first == name; });
        if (known) continue;
        std::string refusal;
        if (std::find(_chain.begin(), _chain.end(), key) != _chain.end()) {
            refusal = "the nested key refers back to itself: ";
            refusal.append(JoinChain(_chain, key));
        } else if (_chain.size() >= MaxNestingDepth) {
            refusal = "nested keys deeper than 8: ";
            refusal.append(JoinChain(_chain, key));
        } else {
            try {
                auto chain = _chain;
                chain.push_back(key);
                const TypedEntities::LocaleKey innerKey(key);
                std::shared_ptr<TextLocale> inner(
                    new TextLocale(key, _source->GetRawLocaleValue(innerKey), _source, std::move(chain)));
                _innerReplaces.emplace_back(name, inner);
                BindLocaleParam(name, *inner);
            } catch (const std::exception& error) {
                refusal = error.what();
            }
        }
        if (!refusal.empty()) {
            _refused.insert(std::move(name));
            std::string line = "Fill replacement excepton at ";
            line.append(_id);
            line.append(" : ");
            line.append(refusal);
            Platform::EngineLog::Error(line);
        }
    }
}

}  // namespace UI::Text
