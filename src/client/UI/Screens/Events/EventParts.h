#pragma once

// EventParts: the style table and the parts the event screens share: a countdown with its
// caption (hidden with its time), a button with a text of the localization table, and the row
// template of the event tables.

#include "UI/Screens/ScreenPalette.h"
#include "UI/Views/Elements/TimerView.h"
#include "UI/Views/EventListItem.h"
#include "ui/Builders.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace UI::Screens::Events {

struct EventStyle : ScreenPalette {
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Color Muted = Color::Rgba(0xB8BECAFF);
    static constexpr Color Blue = Color::Rgba(0x3D8BD9FF);
    static constexpr Color Grey = Color::Rgba(0x6B7080FF);
    static constexpr Color Close = Color::Rgba(0xB5483AFF);
    static constexpr Vector2 CloseSize{100.0f, 100.0f};
    static constexpr Platform::Ui::LabelStyle CrossLabel{64.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                                         Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle Title{64.0f, Gold, Platform::Ui::Alignment::MiddleCenter, false,
                                                    Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle Body{40.0f, TextColor, Platform::Ui::Alignment::MiddleCenter, true,
                                                   Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle Caption{40.0f, Muted, Platform::Ui::Alignment::MiddleRight, false,
                                                      Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle Timer{44.0f, Gold, Platform::Ui::Alignment::MiddleLeft, false,
                                                    Platform::Ui::TextOverflow::Shrink};
    static constexpr Platform::Ui::LabelStyle ButtonLabel{48.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                                          Platform::Ui::TextOverflow::Shrink};
    static constexpr Vector2 TimerSize{700.0f, 70.0f};
    static constexpr float TimerGap = 16.0f;  // between the caption and the time
    // Between the rows of the tables.
    static constexpr float RowSpacing = 8.0f;
};

class EventParts final {
public:
    // A countdown: the caption (the key's text) right-aligned in the left half, the time after it.
    // Both hide while the time is absent. Place the returned view's node.
    static Views::Elements::TimerView& Timer(const char* name, Platform::Ui::RectTransform& parent, const char* captionKey);
    // A plain button with the key's text; its image is the button's own colour. Place its node.
    static Platform::Ui::Button& Button(const char* name, Platform::Ui::RectTransform& parent, const char* key,
                                        Platform::Ui::Color color);
    // The close cross at the panel's top right.
    static Platform::Ui::Button& Cross(Platform::Ui::RectTransform& panel);
    // One row of an event table under the container, as tall in its list as the row's rectangle.
    static Views::EventListItem& Row(Platform::Ui::RectTransform& container);
};

}  // namespace UI::Screens::Events
