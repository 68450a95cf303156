#pragma once

// The generator row's layout numbers: one row of the production list, 1040 x 280 units, with the
// produce and science controls on the left, the production block with the buy button in the
// middle and the manager card on the right.

#include "ui/Builders.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::ProductionScreen {

struct GeneratorViewStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;

    static constexpr Vector2 RowSize{1040.0f, 280.0f};
    static constexpr Color Row = Color::Rgba(0x2B2F3AFF);
    static constexpr Color LockedRow = Color::Rgba(0x23262EFF);
    static constexpr float Margin = 20.0f;

    // Left: the generator's icon, the number owned and the science progress.
    static constexpr Vector2 ControlSize{240.0f, 240.0f};
    static constexpr Vector2 GeneratorIconSize{140.0f, 140.0f};
    static constexpr Vector2 FrameSize{160.0f, 160.0f};
    static constexpr Color ReadyFrame = Color::Rgba(0x4CAF50FF);
    static constexpr Color RunningFrame = Color::Rgba(0x5A6070FF);
    static constexpr Color ScienceButton = Color::Rgba(0x3F7FD0FF);
    static constexpr Vector2 ScienceButtonSize{200.0f, 60.0f};
    static constexpr Vector2 ScienceIconSize{44.0f, 44.0f};
    static constexpr Vector2 NotificationSize{36.0f, 36.0f};
    static constexpr Color Notification = Color::Rgba(0xE0584AFF);
    static constexpr Vector2 ScienceBarSize{190.0f, 14.0f};
    static constexpr float CountHeight = 40.0f;

    // Middle: what a cycle pays, the cycle's bar with its time, the buy button.
    static constexpr Vector2 ProductionSize{540.0f, 240.0f};
    static constexpr Vector2 ResourceIconSize{64.0f, 64.0f};
    static constexpr Vector2 BarSize{540.0f, 48.0f};
    static constexpr float BarY = -84.0f;  // the bar's top below the block's
    static constexpr Color BarTrack = Color::Rgba(0x15171DFF);
    static constexpr Color NormalFill = Color::Rgba(0x4CAF50FF);
    static constexpr Color FastFill = Color::Rgba(0xF0B43CFF);
    static constexpr Vector2 BuySize{540.0f, 96.0f};
    static constexpr Color CanBuy = Color::Rgba(0x4CAF50FF);
    static constexpr Color CannotBuy = Color::Rgba(0x5A6070FF);
    static constexpr Vector2 TooltipSize{480.0f, 140.0f};
    static constexpr Color TooltipColor = Color::Rgba(0x3D4456FF);
    static constexpr float TailSize = 28.0f;
    // The tooltip's bottom above the buy button: it covers the whole cycle bar, its tail reaches
    // down onto the button.
    static constexpr float TooltipLift = 12.0f;

    // Right: the manager card.
    static constexpr Vector2 CardSize{180.0f, 240.0f};
    static constexpr Vector2 PortraitSize{150.0f, 150.0f};
    static constexpr Vector2 CardMarkSize{64.0f, 64.0f};
    static constexpr Color CardFrame = Color::Rgba(0xC9A227FF);

    // The locked row.
    static constexpr Vector2 LockedIconSize{120.0f, 120.0f};
    static constexpr Vector2 RequireIconSize{56.0f, 56.0f};

    static constexpr float AppearSeconds = 0.25f;

    static inline const Platform::Ui::LabelStyle Title{44.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Shrink};
    static inline const Platform::Ui::LabelStyle Count{40.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                      Platform::Ui::TextOverflow::Shrink};
    static inline const Platform::Ui::LabelStyle Owned{36.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                                      Platform::Ui::TextOverflow::Shrink};
    static inline const Platform::Ui::LabelStyle Time{32.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                                     Platform::Ui::TextOverflow::Shrink};
    static inline const Platform::Ui::LabelStyle Buy{38.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                                    Platform::Ui::TextOverflow::Shrink};
    static inline const Platform::Ui::LabelStyle Science{34.0f, Color::White(), Platform::Ui::Alignment::MiddleLeft, false,
                                                        Platform::Ui::TextOverflow::Shrink};
    static inline const Platform::Ui::LabelStyle Requirement{36.0f, Color::Rgba(0xC8CCD6FF), Platform::Ui::Alignment::MiddleLeft,
                                                            false, Platform::Ui::TextOverflow::Shrink};
};

}  // namespace UI::Screens::ProductionScreen
