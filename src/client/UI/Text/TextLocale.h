#pragma once

// TextLocale: the one ILocale. Its output is the raw text with every nested key
// "{locale:some.key}" replaced by that key's expanded text, then every bound parameter replaced,
// in the order the names were first bound ("{name}" -> value, ordinal; a value holding a later
// name's placeholder is replaced again by that later step). Placeholders never bound stay as
// written. Nested keys come first whenever they are found, so a text made before the tables load
// reads as the same text made after: a parameter bound early also fills the nested texts.
//
// Nested keys are found by a scanner (an opening brace, "locale:", ASCII letters, digits, '_' and
// '.', a closing brace), linear in the text. One expansion builds the whole text: each key is
// expanded once (every occurrence, at any depth, shares it) and every key met is followed, so a
// change of any of their raw texts builds the text again. A key already in the chain of keys that
// led to it (a cycle), a chain of more than MaxNestingDepth keys, and a key whose expansion passes
// MaxExpandedLength bytes (its raw text is shown) stay as written; each refusal is logged once per
// text to the engine log as "Fill replacement excepton at " + id + " : " and the reason.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    static constexpr std::size_t MaxExpandedLength = 64 * 1024;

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
    using Expanded = std::unordered_map<std::string, std::string>;  // by key, in one expansion

    TextLocale(std::string id, Localization::RawLocaleValue rawLocale,
               std::shared_ptr<Localization::ILocalization> source);

    void Follow();
    // Builds the nested keys' expansion again (keys met for the first time are followed).
    void ExpandNested();
    void UpdateLocale();
    // The text with its nested keys expanded, or nothing past MaxExpandedLength; `chain` holds the
    // keys that led to it, its own last.
    std::optional<std::string> Expand(const std::string& raw, std::vector<std::string>& chain, Expanded& expanded);
    // What replaces the nested key `written` inside the text of chain.back().
    std::string ExpandKey(const std::string& key, std::string_view written, std::vector<std::string>& chain,
                          Expanded& expanded);
    // The raw text of a nested key, followed from now on.
    std::string NestedRaw(const std::string& key);
    void Refuse(const std::string& id, const std::string& name, std::string reason);

    std::vector<std::pair<std::string, std::string>> _replaces;  // in the order first bound
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::ReactiveProperty<std::string> _locale;
    std::string _id;
    Localization::RawLocaleValue _rawLocale;
    std::shared_ptr<Localization::ILocalization> _source;  // empty: nested keys are not expanded
    std::string _expanded;  // the raw text with its nested keys expanded
    std::unordered_map<std::string, Localization::RawLocaleValue> _nestedRaw;  // every nested key met
    std::unordered_set<std::string> _logged;  // refusals logged: nested parameters, texts past the cap
    bool _expanding = false;
    bool _disposed = false;
};

}  // namespace UI::Text
