/*
 * Lays out the buy-a-level dialog and fills it from a BpLevelUpModel. Register stores a builder
 * that creates the nodes and adds the dialog component with references to them, which the
 * constructor keeps as weak references. OnBind then sets the price button, the two level numbers
 * and the localized texts. The text subscriptions collect in _disposableList until Release, which
 * runs before each new binding and on destruction.
 */
#include "UI/Screens/BattlePass/BpLevelUpDialog.h"

#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassDialogParts.h"
#include "UI/Screens/BattlePass/BattlePassScreenStyle.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "ui/Builders.h"
#include "ui/Image.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassScreenStyle;

namespace {

// Pins a badge to the middle of the panel's top edge, moved sideways by x and down by
// LevelDialogBadgesY. The badge ignores raycasts, so it takes no taps.
Platform::Ui::Text& LevelBadge(const char* name, RectTransform& panel, float x, Platform::Ui::Color color) {
    auto& badge = Platform::Ui::Child(name, panel).Pin({0.5f, 1.0f}, {x, -Style::LevelDialogBadgesY}, Style::LevelDialogBadge);
    badge.Add<Platform::Ui::Image>("dialog_panel").SetColor(color).SetRaycastTarget(false);
    auto& label = Platform::Ui::Label("Level", badge, {88.0f, Style::DarkText, Platform::Ui::Alignment::MiddleCenter, false,
                                                       Platform::Ui::TextOverflow::Shrink});
    // A 200-unit badge less 16 on each side leaves 168 units for the number; longer numbers shrink
    // to fit.
    label.Node().Stretch(Platform::Ui::Padding::All(16.0f));
    return label;
}

}  // namespace

BpLevelUpDialog::BpLevelUpDialog(Parts parts)
    : AbstractDialog(std::move(parts.Dialog)), _header(&parts.Header), _message(&parts.Message),
      _lblCurrentLevel(&parts.LblCurrentLevel), _lblNextLevel(&parts.LblNextLevel), _purchaseButton(&parts.PurchaseButton) {}

void BpLevelUpDialog::Release() {
    _disposableList.Dispose();
    // The button may already be gone when the dialog is destroyed, hence the check.
    if (auto* button = _purchaseButton.Get()) button->Dispose();
}

void BpLevelUpDialog::OnBind(const std::shared_ptr<BpLevelUpModel>& model) {
    // Drops the previous model's subscriptions first, or they would go on writing to the same
    // labels. A null model therefore just unbinds.
    Release();
    if (!model) return;
    if (auto* button = _purchaseButton.Get()) button->Init(model->PurchaseButtonData());
    const auto level = model->Level();
    if (auto* label = _lblCurrentLevel.Get()) label->SetString(Text::Formatter::Format(level.Value()));
    // Both numbers come from the level stored in the model: opened at level 7, the dialog shows 7
    // and 8 and does not follow later changes.
    if (auto* label = _lblNextLevel.Get()) label->SetString(Text::Formatter::Format(level.Next().Value()));
    const auto bindKey = [this, level](Platform::Ui::Text* label, const char* key) {
        if (!label) return;
        auto& text = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(key)));
        // Parameter "0" is the current level in the header and the message alike, not the level
        // being bought. It is set before the text is bound to the label.
        text.BindStaticParam("0", level.Value());
        _disposableList += Util::ObservableExtension::BindText(text, *label);
    };
    bindKey(_header.Get(), HeaderLocale);
    bindKey(_message.Get(), MessageLocale);
}

void BpLevelUpDialog::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        // The frame gets no title key because OnBind fills the header with a parameter. The
        // "Title" child and its Text must exist all the same, as both are dereferenced unchecked.
        const auto frame = BattlePassDialogParts::Frame(root, nullptr);
        auto& header = *frame.Panel.Owner().FindChild("Title")->GetComponent<Platform::Ui::Text>();
        auto& message = BattlePassDialogParts::Body(frame.Panel, "Message", nullptr, Style::LevelDialogMessageY);
        auto& current = LevelBadge("Current", frame.Panel, -230.0f, Style::Grey);
        auto& arrow = Platform::Ui::Label("Arrow", frame.Panel, {96.0f, Style::Gold, Platform::Ui::Alignment::MiddleCenter, false,
                                                                 Platform::Ui::TextOverflow::Shrink},
                                          "\u2192");
        // The arrow is as wide as a badge, 200 units, and the badges sit 230 to either side, which
        // leaves a gap of 30 between neighbours.
        arrow.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::LevelDialogBadgesY}, {200.0f, Style::LevelDialogBadge.Y});
        auto& next = LevelBadge("Next", frame.Panel, 230.0f, Style::Gold);
        auto& price = BattlePassDialogParts::PriceButton(frame.Panel, "Price", Style::LevelDialogPriceY);
        root.Add<BpLevelUpDialog>(Parts{frame.Parts(), header, message, current, next, price});
    });
}

}  // namespace UI::Screens::BattlePass
