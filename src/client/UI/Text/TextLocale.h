#pragma once

// TextLocale: the one ILocale. Its output is the raw text with every bound parameter replaced,
// in the order the names were first bound ("{name}" -> value, ordinal; a value holding a later
// name's placeholder is replaced again by that later step), and every nested key
// "{locale:some.key}" replaced by that key's own live text. Placeholders never bound stay as
// written.
//
// Nested keys are found by a scanner (an opening brace, "locale:", ASCII letters, digits, '_' and
// '.', a closing brace), linear in the text. Each nested key gets one inner text (the same key
// twice shares it), built over the key's live raw text with the chain of keys that led to it; a
// key already in the chain (a cycle) or a chain of more than MaxNestingDepth keys stays as
// written, and the refusal is logged once to the engine log as "Fill replacement excepton at " +
// id + " : " and the reason. Inner texts live and die with the text that made them.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Localization/ILocalization.h"
#include "TypedEntities/IapId.h"
#include "TypedEntities/LocaleKey.h"
#include "UI/Text/ILocale.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Text {

class TextLocale final : public ILocale {
public:
    static constexpr std::size_t MaxNestingDepth = 8;

    // A private copy of the key's text in the store of LocalizationFacade; it follows the text.
    // Throws NullReferenceError while no store is set.
    explicit TextLocale(const TypedEntities::LocaleKey& textId);
    // The store's texts: over the key's live raw text in `source`, following it.
    TextLocale(const TypedEntities::LocaleKey& textId, Localization::RawLocaleValue locale,
               std::shared_ptr<Localization::ILocalization> source);
    // A product's price text: follows the value, expands no nested keys.
    TextLocale(const TypedEntities::IapId& iapId, Localization::RawLocaleValue locale);
    ~TextLocale() override;
    TextLocale(const TextLocale&) = delete;
    TextLocale& operator=(const TextLocale&) = delete;

    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Locale() const override { return _locale; }
    bool IsDisposed() const override { return _disposed; }
    // Empties the parameters, completes the output's subscribers and releases every
    // subscription and inner text.
    void Dispose() override;

protected:
    void SetParam(const std::string& name, std::string text) override;
    void Own(Platform::Rx::Subscription subscription) override;

private:
    TextLocale(std::string id, Localization::RawLocaleValue rawLocale,
               std::shared_ptr<Localization::ILocalization> source, std::vector<std::string> chain);

    void Follow();
    void UpdateLocale();
    void FillLocaleReplacements();

    std::vector<std::pair<std::string, std::string>> _replaces;  // in the order first bound
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::ReactiveProperty<std::string> _locale;
    std::string _id;
    Localization::RawLocaleValue _rawLocale;
    std::shared_ptr<Localization::ILocalization> _source;  // empty: nested keys are not expanded
    std::vector<std::string> _chain;                          // the keys that led here, this one last
    std::vector<std::pair<std::string, std::shared_ptr<TextLocale>>> _innerReplaces;
    std::unordered_set<std::string> _refused;  // nested parameters left as written (logged once)
    bool _disposed = false;
};

}  // namespace UI::Text
