#pragma once

// CardFace: what the researcher cards share (ManagerCardView, OfferCardView): the face's tree and
// style, the rarity frame, the "Level N" text and the cards bar.
//
// BuildFace makes, under a card's root (300 x 420 units): "Frame" (a white shape tinted per rarity,
// seven colours in Rarity order), "Inner", "Portrait", "Stat" (top left), "Target" (top right),
// "Level" and "Bar" (with "Fill" and "Label").

#include <memory>
#include <string>
#include <vector>

#include "BigNumbers/BigDouble.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Text/ILocale.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/ProgressBarView.h"
#include "rx/Subscription.h"
#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Views {

struct CardFace final {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    static constexpr Platform::Ui::Vector2 Size{300.0f, 420.0f};
    static constexpr float FrameInset = 10.0f;
    static constexpr float LevelY = 80.0f;  // the level label's bottom, above the card's bottom
    static constexpr int RarityStates = 7;

    struct Parts {
        Elements::AbstractStateView& Frame;
        Platform::Ui::Image& Portrait;
        Platform::Ui::Image& Stat;
        Platform::Ui::Image& Target;
        Platform::Ui::Text& Level;
        Platform::Ui::RectTransform& Bar;
        Elements::ProgressBarView& BarView;
        Platform::Ui::Text& BarLabel;
    };
    static Parts BuildFace(Platform::Ui::RectTransform& root);
    // The frame's colour per rarity, in the enumeration's order (also the reward screen's ribbon).
    static const std::vector<Platform::Ui::Color>& FrameColors();

    // The frame's state of the card's rarity; a rarity outside the states shows the first one and
    // is one engine-log error.
    static void ShowRarity(Elements::AbstractStateView& frame, const Models::Managers::IManagerCardData& card);
    // "level.x" with "0" bound to the card's level, kept in `list`.
    static Text::ILocale& LevelText(Platform::Rx::DisposableList& list, const Models::Managers::IManagerCardData& card);
    // The bar's fill and "{held}/{needed}" label (see CardBar); either may be absent.
    static void ShowBar(Elements::ProgressBarView* bar, Platform::Ui::Text* label, const BigDouble& held,
                        const BigDouble& needed);
};

}  // namespace UI::Views
