#pragma once

// LText: a text component for screen templates. While enabled and a localization store is set,
// it shows the live text of its key in the Text on its own object (found on first use); disabling
// releases the text. Enabled before the store exists, it shows nothing until it is enabled again.

#include <memory>
#include <string>

#include "UI/Text/ILocale.h"
#include "engine/Component.h"
#include "rx/Subscription.h"
#include "ui/Text.h"

namespace Localization {

class LText final : public Platform::Engine::Component {
public:
    explicit LText(std::string textId) : textId(std::move(textId)) {}

    const std::string& TextId() const { return textId; }

protected:
    // Throws InvalidOperationError when its object has no Text.
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void OnDestroy() override { Release(); }

private:
    void Release();

    std::string textId;
    Platform::Ui::Text* _label = nullptr;
    std::shared_ptr<UI::Text::ILocale> _locale;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace Localization
