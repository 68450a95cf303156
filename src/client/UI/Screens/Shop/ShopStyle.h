#pragma once

// ShopStyle: the look of the shop tab, its sections and item cards, and the time-skip
// confirmation, in UI units of the 1080 x 1920 canvas.

#include "UI/Screens/ScreenPalette.h"

namespace UI::Screens::Shop {

struct ShopStyle : ScreenPalette {
    static constexpr Color Card = Cell;
    static constexpr Color Blue = Color::Rgba(0x3E7BD6FF);
    static constexpr Color Yellow = Color::Rgba(0xE0A82EFF);
    static constexpr Color Red = Color::Rgba(0xC8483AFF);
    static constexpr Color Dim = Color::Rgba(0x000000B0);

    static constexpr LabelStyle Header{56.0f, Gold, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr LabelStyle Bottom{36.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Name{44.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Description{32.0f, TextColor, Alignment::MiddleCenter, true, TextOverflow::Shrink};
    static constexpr LabelStyle Amount{44.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Price{40.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle Badge{34.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle OnGold{48.0f, DarkText, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr LabelStyle BannerTitle{52.0f, DarkText, Alignment::MiddleLeft, true, TextOverflow::Shrink};
    static constexpr LabelStyle Title{60.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};

    // The scrolled page and its sections.
    static constexpr float Margin = 20.0f;
    static constexpr float SectionSpacing = 24.0f;
    static constexpr float HeaderHeight = 80.0f;
    static constexpr float BottomHeight = 60.0f;
    static constexpr float ItemSpacing = 20.0f;
    static constexpr int Columns = 3;

    // The premium battle-pass banner.
    static constexpr float BannerHeight = 220.0f;
    static constexpr Vector2 BannerButton{300.0f, 110.0f};

    // A pack's card: icon, name, description, price.
    static constexpr Vector2 PackCell{326.0f, 470.0f};
    static constexpr float PackIcon = 170.0f;
    static constexpr Vector2 PriceButton{286.0f, 96.0f};
    static constexpr float PriceIcon = 52.0f;
    // The badge at the top of a card (the gem packs' sale badge, the chests' rarity), with the
    // card's icon made smaller beneath it.
    static constexpr Vector2 TopBadgeSize{200.0f, 44.0f};
    static constexpr float BadgeTop = 10.0f;
    static constexpr float BadgedIcon = PackIcon - TopBadgeSize.Y + BadgeTop - 6.0f;
    static constexpr LabelStyle BadgeLabel{28.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Color Sale = Color::Rgba(0xC8483AFF);
    static constexpr Color Rarity = Color::Rgba(0x8A4FC7FF);

    // A time skip's card adds the held count and its use button.
    static constexpr Vector2 TimeWrapCell{326.0f, 580.0f};
    static constexpr Vector2 UseButton{286.0f, 84.0f};

    // A researcher deal's card: the researcher card (300 x 420), its amount and price.
    static constexpr Vector2 DealCell{326.0f, 660.0f};

    // The free chest: one wide row.
    static constexpr Vector2 FreeChestCell{1040.0f, 300.0f};
    static constexpr float FreeChestIcon = 240.0f;

    // The time-skip confirmation.
    static constexpr Vector2 ConfirmPanel{760.0f, 980.0f};
};

}  // namespace UI::Screens::Shop
