#pragma once

// SmallStateView: one save's summary in the conflict dialog, the template "SmallStateView" of the
// "Screens" set: the rank icon and number, the last played time and three rows (hard currency,
// science, cards), and the button that chooses this save.
//
// Setup(summary, onResolve) keeps the callback and shows the summary: the last played time, kept
// as universal time, shown in the clock's local time as "yyyy-MM-dd HH:mm" (no culture); each
// row's icon from its item's icon path, its value through the Formatter in the item's title colour
// (white when the item has none or an unreadable one); the rank icon from the rank config's icon
// path, else "crown_<rank>". A summary that is missing (it could not be read) shows "-" everywhere
// and no icons. The button calls the callback.

#include <functional>
#include <memory>
#include <string>

#include "Logic/Game/ItemAmount.h"
#include "Logic/StateConflict/SmallState.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "time/DateTime.h"
#include "time/IClock.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class RectTransform;
class TemplateRegistry;
}  // namespace Platform::Ui

namespace Initialization::Old {

struct SmallStateViewStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Vector2 Size{860.0f, 520.0f};
    static constexpr Color Back = Color::Rgba(0x3A4152FF);
    static constexpr Vector2 RankIcon{140.0f, 140.0f};
    static constexpr float RankFont = 56.0f;
    static constexpr float TimeFont = 40.0f;
    static constexpr Color TimeColor = Color::Rgba(0xC9CED8FF);
    static constexpr Vector2 ItemIcon{80.0f, 80.0f};
    static constexpr float ItemFont = 44.0f;
    static constexpr float ItemWidth = 250.0f;
    static constexpr Vector2 ButtonSize{360.0f, 110.0f};
    static constexpr Color Button = Color::Rgba(0x4CAF50FF);
    static constexpr float ButtonFont = 46.0f;
    static constexpr float Margin = 30.0f;
};

class SmallStateView final : public Platform::Engine::Component {
public:
    // Its own set: the screen manager builds every template of the screens' set as a screen.
    static constexpr const char* TemplateSet = "StartUp";
    static constexpr const char* TemplateName = "SmallStateView";

    // One row: an item's icon and amount.
    class ItemView final {
    public:
        ItemView(Platform::Ui::Image& icon, Platform::Ui::Text& value) : _icon(&icon), _value(&value) {}
        // None: "-" and no icon.
        void Setup(const Logic::Game::ItemAmountPtr& item);

    private:
        Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
        Platform::Engine::WeakRef<Platform::Ui::Text> _value;
    };

    SmallStateView(Platform::Ui::Button& select, Platform::Ui::Image& rankIcon, Platform::Ui::Text& rank, Platform::Ui::Text& lastTime,
                   ItemView hard, ItemView science, ItemView cards);

    // The view made under `parent` from the template.
    static SmallStateView& Build(Platform::Ui::RectTransform& parent, std::string name);
    static void Register(Platform::Ui::TemplateRegistry& registry);

    void Setup(const std::shared_ptr<const Logic::StateConflict::SmallState>& smallState, std::function<void()> onResolve);
    // The local zone the last played time is shown in (the process's local zone until set).
    void SetZone(std::shared_ptr<const Platform::IClock> zone) { _zone = std::move(zone); }

    // "yyyy-MM-dd HH:mm" of the universal time `utc` in `zone`'s local time.
    static std::string LocalTimeText(Platform::DateTime utc, const Platform::IClock& zone);

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _rankIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rank;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lastTime;
    ItemView _hard, _science, _cards;
    std::shared_ptr<const Platform::IClock> _zone;
    std::function<void()> _onResolve;
    Platform::Rx::Subscription _click;
};

}  // namespace Initialization::Old
