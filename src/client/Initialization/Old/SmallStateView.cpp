/*
 * Draws one save's summary card and reports a press of its button. Build creates the widgets and
 * hands them to the component, which keeps weak references to them; Setup can then be called
 * repeatedly to replace both the contents and the callback. Each of the three item rows is filled
 * by ItemView::Setup, which has its own display for missing data, so one incomplete item does not
 * affect the rest of the card.
 */
#include "Initialization/Old/SmallStateView.h"

#include <cstdio>
#include <utility>

#include "Logic/Game/BigNumber.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Text/Formatter.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "time/LocalTimeZone.h"
#include "ui/Builders.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace Initialization::Old {

using Platform::Ui::RectTransform;
using Style = SmallStateViewStyle;

namespace {

constexpr const char* Missing = "-";

// The sprite of an icon path, else the fallback name.
std::string SpriteOf(const Logic::Models::Base::Ref::SpriteRef& icon, const std::string& fallback) {
    return icon.HasValue() ? *icon.Path : fallback;
}

}  // namespace

void SmallStateView::ItemView::Setup(const Logic::Game::ItemAmountPtr& item) {
    auto* icon = _icon.Get();
    auto* value = _value.Get();
    // Both references must still be alive; if either widget is gone, the row is left as it is.
    if (!icon || !value) return;
    // An item entry without its item or its amount is treated like no entry at all. The colour is
    // reset as well, because the row may still carry the title colour of an earlier summary.
    if (!item || !item->Item || !item->Amount) {
        icon->SetSprite("");
        value->SetString(Missing);
        value->SetColor(Platform::Ui::Color::White());
        return;
    }
    // An item without an icon path uses its name as the sprite name.
    icon->SetSprite(SpriteOf(item->Item->Icon, item->Item->Name.value_or("")));
    value->SetString(UI::Text::Formatter::Format(item->Amount->Value()));
    Platform::Ui::Color color = Platform::Ui::Color::White();
    // The raw field is tested first, so an item with no colour skips the conversion, which can
    // throw.
    if (item->Item->_titleColor) {
        try {
            const auto title = item->Item->TitleColor();
            color = {title.R, title.G, title.B, title.A};
        } catch (const Platform::Error&) {
            // An unreadable colour in the config shows the amount in white.
        }
    }
    value->SetColor(color);
}

SmallStateView::SmallStateView(Platform::Ui::Button& select, Platform::Ui::Image& rankIcon, Platform::Ui::Text& rank, Platform::Ui::Text& lastTime,
                               ItemView hard, ItemView science, ItemView cards)
    : _rankIcon(&rankIcon), _rank(&rank), _lastTime(&lastTime), _hard(hard), _science(science), _cards(cards) {
    // Subscribed once for the life of the view. The handler looks up _onResolve at the moment of
    // the press, so Setup can swap the callback without subscribing again, and a press before the
    // first Setup does nothing.
    _click = select.Clicked().Subscribe([this] {
        if (_onResolve) _onResolve();
    });
}

std::string SmallStateView::LocalTimeText(Platform::DateTime utc, const Platform::IClock& zone) {
    // The value is rebuilt from its ticks and marked as universal time, so the conversion does not
    // depend on the kind the caller's value carried.
    const Platform::DateTime local = Platform::DateTime(utc.Ticks(), Platform::DateTimeKind::Utc).ToLocalTime(zone);
    char text[32];
    // Zero padding gives a fixed width for four-digit years: 5 March 2024, 7:09 becomes
    // "2024-03-05 07:09", 16 characters plus the terminator, well inside the 32-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.Year(), local.Month(), local.Day(), local.Hour(), local.Minute());
    return text;
}

void SmallStateView::Setup(const std::shared_ptr<const Logic::StateConflict::SmallState>& smallState, std::function<void()> onResolve) {
    // Stored before the checks below, so the button gets the new callback even when a widget is
    // gone or the summary is missing.
    _onResolve = std::move(onResolve);
    auto* rankIcon = _rankIcon.Get();
    auto* rank = _rank.Get();
    auto* lastTime = _lastTime.Get();
    if (!rankIcon || !rank || !lastTime) return;
    if (!smallState) {
        rankIcon->SetSprite("");
        rank->SetString(Missing);
        lastTime->SetString(Missing);
        for (ItemView* row : {&_hard, &_science, &_cards}) row->Setup(nullptr);
        return;
    }
    // A missing rank or amount counts as 0, giving the text "0" and the fallback sprite "crown_0".
    // Rank 7 gives "7" and "crown_7", unless the rank config has an icon path, which then wins.
    const int rankNumber = smallState->Rank && smallState->Rank->Amount ? smallState->Rank->Amount->ToInt() : 0;
    rank->SetString(std::to_string(rankNumber));
    const std::string crown = "crown_" + std::to_string(rankNumber);
    rankIcon->SetSprite(smallState->RankConfig ? SpriteOf(smallState->RankConfig->Icon, crown) : crown);
    // Without a zone from SetZone, the current local zone is looked up at each Setup.
    lastTime->SetString(LocalTimeText(smallState->LastPlayed, _zone ? *_zone : Platform::LocalTimeZone::Current()));
    _hard.Setup(smallState->HardItems);
    _science.Setup(smallState->ScienceItems);
    _cards.Setup(smallState->CardsItems);
}

// Used both by the registered template and directly by the conflict dialog, which makes two of
// these under different names.
SmallStateView& SmallStateView::Build(RectTransform& parent, std::string name) {
    using namespace Platform::Ui;
    auto& root = Child(std::move(name), parent);
    root.SetSizeDelta(Style::Size);
    root.Add<Image>().SetColor(Style::Back).SetRaycastTarget(true);

    auto& rankIcon = Icon("RankIcon", root, "");
    rankIcon.Node().Pin({0.0f, 1.0f}, {Style::Margin, -Style::Margin}, Style::RankIcon);
    rankIcon.SetRaycastTarget(false);
    auto& rank = Label("Rank", root, {Style::RankFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
    // The rank text starts at 30 * 2 + 140 = 200, leaving one margin between it and the icon.
    rank.Node().Pin({0.0f, 1.0f}, {Style::Margin * 2 + Style::RankIcon.X, -Style::Margin}, {200.0f, Style::RankIcon.Y});
    auto& lastTime = Label("LastTime", root, {Style::TimeFont, Style::TimeColor, Alignment::MiddleRight, false, TextOverflow::Shrink});
    lastTime.Node().Pin({1.0f, 1.0f}, {-Style::Margin, -Style::Margin}, {420.0f, Style::RankIcon.Y});

    // Rows are placed side by side by index: 30 + index * (250 + 20) gives offsets 30, 300 and
    // 570. Inside a row the value starts 12 after the 80-wide icon and takes the remaining 250 -
    // 80 - 12 = 158. The returned ItemView holds only weak references, so copying it into the
    // component is cheap and does not own the widgets.
    const auto row = [&root](const char* rowName, int index) {
        auto& node = Child(rowName, root);
        node.Pin({0.0f, 0.5f}, {Style::Margin + static_cast<float>(index) * (Style::ItemWidth + 20.0f), -10.0f},
                 {Style::ItemWidth, Style::ItemIcon.Y});
        auto& icon = Icon("Icon", node, "");
        icon.Node().Pin({0.0f, 0.5f}, {0.0f, 0.0f}, Style::ItemIcon);
        icon.SetRaycastTarget(false);
        auto& value = Label("Value", node, {Style::ItemFont, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink});
        value.Node().Pin({0.0f, 0.5f}, {Style::ItemIcon.X + 12.0f, 0.0f}, {Style::ItemWidth - Style::ItemIcon.X - 12.0f, Style::ItemIcon.Y});
        return ItemView(icon, value);
    };
    const ItemView hard = row("Hard", 0), science = row("Science", 1), cards = row("Cards", 2);

    auto& select = TextButton("Select", root,
                              {"card_frame", Style::Button, {Style::ButtonFont, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink},
                               Padding::All(12.0f)},
                              "");
    select.Node().Pin({0.5f, 0.0f}, {0.0f, Style::Margin}, Style::ButtonSize);
    // The caption comes from the localization component, placed on the button's own text node. The
    // lookup relies on TextButton naming that child "Label", and its result is used without a null
    // check.
    select.Node().Find("Label")->Owner().AddComponent<Localization::LText>("conflict.select");
    return root.Add<SmallStateView>(select, rankIcon, rank, lastTime, hard, science, cards);
}

void SmallStateView::Register(Platform::Ui::TemplateRegistry& registry) {
    // The template root only serves as the parent; the card itself is its child "View".
    registry.Register(TemplateSet, TemplateName, [](RectTransform& root) { Build(root, "View"); });
}

}  // namespace Initialization::Old
