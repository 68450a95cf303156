#pragma once

// ChestMissionInfoStyle: the layout numbers and colours of the chest and mission info dialog, of its
// content block (also a tooltip) and of the block's cells: the reward rows and the card cells.

#include "UI/Screens/ChestMissionInfo/RewardColorData.h"
#include "UI/Screens/Alerts/AlertStyle.h"
#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::ChestMissionInfo {

struct ChestMissionInfoStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    using LabelStyle = Platform::Ui::LabelStyle;
    using Alignment = Platform::Ui::Alignment;
    using TextOverflow = Platform::Ui::TextOverflow;
    using RewardType = UI::Models::ChestInfo::RewardType;

    // The dialog chrome the alerts set.
    static constexpr Color Dim = Alerts::AlertStyle::Dim;
    static constexpr Color Panel = Alerts::AlertStyle::Panel;
    static constexpr Color Gold = Alerts::AlertStyle::Gold;
    static constexpr Color TextColor = Alerts::AlertStyle::TextColor;
    static constexpr Color Green = Color::Rgba(0x3FA34DFF);
    static constexpr Color Gray = Color::Rgba(0x6B7080FF);

    // The dialog (tops below the panel's top).
    static constexpr Vector2 PanelSize{900.0f, 1400.0f};
    static constexpr Vector2 CloseSize = Alerts::AlertStyle::CloseSize;
    static constexpr Color CloseColor = Alerts::AlertStyle::CloseColor;
    static constexpr LabelStyle Close = Alerts::AlertStyle::Close;
    static constexpr Vector2 HeaderIcon{200.0f, 200.0f};
    static constexpr float HeaderIconY = 40.0f;
    static constexpr Vector2 HeaderSize{760.0f, 90.0f};
    static constexpr float HeaderY = 250.0f;
    static constexpr LabelStyle Header{60.0f, Gold, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr Vector2 SubHeaderSize{760.0f, 60.0f};
    static constexpr float SubHeaderY = 340.0f;
    static constexpr LabelStyle SubHeader{40.0f, TextColor, Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float ContentY = 400.0f;
    // The mission block: the target's icon, the goal and the progress.
    static constexpr Vector2 MissionSize{820.0f, 150.0f};
    static constexpr float MissionY = 1030.0f;
    static constexpr Color MissionBack = Color::Rgba(0x3A4159FF);
    static constexpr Vector2 MissionIcon{110.0f, 110.0f};
    static constexpr Vector2 MissionTextSize{640.0f, 70.0f};
    static constexpr LabelStyle MissionText{38.0f, TextColor, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr LabelStyle MissionProgress{44.0f, Color::White(), Alignment::MiddleLeft, false, TextOverflow::Shrink};
    // The claim and purchase buttons share one place.
    static constexpr Vector2 ButtonSize{460.0f, 130.0f};
    static constexpr float ButtonY = 1220.0f;
    static constexpr LabelStyle ButtonLabel{52.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    static constexpr float ButtonIcon = 90.0f;
    // The claim button's looks: 0 the mission still open, 1 completed.
    static constexpr Color ClaimStates[] = {Gray, Green};
    // The purchase button's colours by ShopButtonColor: Green, Blue, Yellow.
    static constexpr Color PurchaseColors[] = {Green, Color::Rgba(0x3D8BD9FF), Color::Rgba(0xE8A317FF)};

    // The content block: reward rows, then the flat card counts (left) and the card chances (right).
    static constexpr int RewardRows = 5;
    static constexpr int CardCells = 3;
    static constexpr Vector2 ContentSize{820.0f, 610.0f};
    static constexpr Color ContentBack = Color::Rgba(0x232838F0);
    static constexpr float Gap = 8.0f;
    static constexpr Vector2 RowSize{800.0f, 70.0f};
    static constexpr Color RowBack = Color::Rgba(0x3A4159FF);
    static constexpr Vector2 RowIcon{60.0f, 60.0f};
    static constexpr Vector2 RowNameSize{470.0f, 60.0f};
    static constexpr LabelStyle RowName{38.0f, TextColor, Alignment::MiddleLeft, false, TextOverflow::Shrink};
    static constexpr Vector2 RowAmountSize{220.0f, 60.0f};
    static constexpr LabelStyle RowAmount{42.0f, Color::White(), Alignment::MiddleRight, false, TextOverflow::Shrink};
    static constexpr Vector2 CardSize{396.0f, 58.0f};
    static constexpr LabelStyle CardLabel{32.0f, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink};
    // A card cell's back by Rarity: Common, Rare, Epic, Legendary, Event, Lte common, Lte rare.
    static constexpr Color RarityColors[] = {Color::Rgba(0x6B7080FF), Color::Rgba(0x2F6FB0FF), Color::Rgba(0x7B4BB0FF),
                                             Color::Rgba(0xC9772AFF), Color::Rgba(0x3C8A55FF), Color::Rgba(0x6B7080FF),
                                             Color::Rgba(0x2F6FB0FF)};
    // The amount's colour by row type.
    static constexpr RewardColorData RewardColors[] = {{RewardType::Common, Color::White()},
                                                       {RewardType::Card, Color::Rgba(0x8FC7FFFF)},
                                                       {RewardType::Science, Color::Rgba(0x8BE08FFF)},
                                                       {RewardType::Hard, Color::Rgba(0xD59BFFFF)}};
};

}  // namespace UI::Screens::ChestMissionInfo
