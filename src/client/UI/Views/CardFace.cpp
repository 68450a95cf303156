/*
 * Builds a card face as a tree of widgets and fills in its rarity frame, level text and cards bar.
 * BuildFace returns references to the parts it made; the caller keeps them and hands them to
 * ShowRarity and ShowBar when there is data. CardFace holds no state of a card, so the same
 * helpers serve different card views.
 */
#include "UI/Views/CardFace.h"

#include <vector>

#include "Localization/ReservedLocales.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/CardBar.h"
#include "UI/Views/Elements/StateColorView.h"
#include "UI/Views/KeepLocale.h"
#include "log/EngineLog.h"

namespace UI::Views {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;

namespace {

// Offsets count from the edge a part is pinned to, with up positive. In a card 420 high, the bar
// takes 24 to 72 above the bottom, the level 80 to 130 and the portrait 130 to 350, so changing
// one size or offset can make neighbours overlap.
struct FaceStyle {
    static constexpr Platform::Ui::Vector2 PortraitSize{220.0f, 220.0f};
    static constexpr float PortraitY = -70.0f;
    static constexpr Platform::Ui::Vector2 SmallIcon{72.0f, 72.0f};
    static constexpr Platform::Ui::Vector2 BarSize{260.0f, 48.0f};
    static constexpr float BarY = 24.0f;
    static constexpr Platform::Ui::Vector2 LevelSize{180.0f, 50.0f};
    static constexpr Color Inner = Color::Rgba(0x2A2F3AFF);
    inline static const Platform::Ui::LabelStyle Level{38.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                       false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::LabelStyle Bar{30.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter,
                                                     false, Platform::Ui::TextOverflow::Shrink};
    inline static const Platform::Ui::BarStyle BarLook{"bar_back", Color::Rgba(0x14161CFF), "bar_fill",
                                                       Color::Rgba(0x4CAF50FF)};
};

}  // namespace

const std::vector<Color>& CardFace::FrameColors() {
    // A colour's position is its rarity's number. A new rarity needs a colour here and a higher
    // RarityStates, or ShowRarity rejects it.
    static const std::vector<Color> colors{Color::Rgba(0x9E9E9EFF), Color::Rgba(0x3D8BD9FF), Color::Rgba(0x9C4DCCFF),
                                           Color::Rgba(0xF2A900FF), Color::Rgba(0xE0533DFF), Color::Rgba(0x5FA86BFF),
                                           Color::Rgba(0x2FB5B0FF)};
    return colors;
}

CardFace::Parts CardFace::BuildFace(RectTransform& root) {
    using namespace Platform::Ui;
    using S = FaceStyle;
    root.SetSizeDelta(Size);

    auto& frameImage = Child("Frame", root).Stretch().Add<Image>("card_frame");
    // The first colour stands until ShowRarity is called. The images take no raycasts, so they do
    // not catch taps meant for the card.
    frameImage.SetColor(FrameColors().front()).SetRaycastTarget(false);
    auto& frame = frameImage.Owner().AddComponent<Elements::StateColorView>(frameImage, FrameColors());
    // Covers the middle 280 x 400 of the frame and leaves a border of 10 units in the rarity's
    // colour.
    Child("Inner", root).Stretch(Padding::All(FrameInset)).Add<Image>().SetColor(S::Inner).SetRaycastTarget(false);

    auto& portrait = Icon("Portrait", root, "");
    portrait.Node().Pin({0.5f, 1.0f}, {0.0f, S::PortraitY}, S::PortraitSize);
    portrait.SetRaycastTarget(false);

    auto& stat = Icon("Stat", root, "");
    stat.Node().Pin({0.0f, 1.0f}, {FrameInset + 8.0f, -FrameInset - 8.0f}, S::SmallIcon);
    stat.SetRaycastTarget(false);
    auto& target = Icon("Target", root, "");
    target.Node().Pin({1.0f, 1.0f}, {-FrameInset - 8.0f, -FrameInset - 8.0f}, S::SmallIcon);
    target.SetRaycastTarget(false);

    auto& level = Label("Level", root, S::Level);
    level.Node().Pin({0.5f, 0.0f}, {0.0f, LevelY}, S::LevelSize);

    auto& barFill = ProgressBar("Bar", root, S::BarLook);
    // ProgressBar returns the fill, while the node to place and to hang the label on is the fill's
    // parent.
    auto& barNode = *barFill.Node().Parent();
    barNode.Pin({0.5f, 0.0f}, {0.0f, S::BarY}, S::BarSize);
    auto& bar = barNode.Owner().AddComponent<Elements::ProgressBarView>(barFill);
    auto& barLabel = Label("Label", barNode, S::Bar);
    barLabel.Node().Stretch();
    // The order must be that of the fields in Parts: portrait, stat and target have the same type,
    // so a swap would still compile.
    return {frame, portrait, stat, target, level, barNode, bar, barLabel};
}

void CardFace::ShowRarity(Elements::AbstractStateView& frame, const Models::Managers::IManagerCardData& card) {
    const int rarity = static_cast<int>(card.Rarity());
    // Checked here although state views ignore a bad index themselves: ignoring it would leave the
    // colour of whatever card was shown before, and this message can name the card.
    if (rarity < 0 || rarity >= RarityStates) {
        Platform::EngineLog::Error("The researcher card '" + card.Id().ToString() + "' has the unknown rarity " +
                                   std::to_string(rarity) + "; the first frame is shown");
        frame.SetState(0);
        return;
    }
    frame.SetState(rarity);
}

Text::ILocale& CardFace::LevelText(Platform::Rx::DisposableList& list, const Models::Managers::IManagerCardData& card) {
    // The list keeps the locale, so the returned reference must not be used after the list has
    // been disposed.
    auto& locale = KeepLocale(list, Text::LocaleKeyExt::GetLocale(Localization::ReservedLocales::LevelLocale));
    locale.BindReactiveParam("0", card.Level());
    return locale;
}

void CardFace::ShowBar(Elements::ProgressBarView* bar, Platform::Ui::Text* label, const BigDouble& held,
                       const BigDouble& needed) {
    // The fill is clamped but the label is not: 12 held of 10 needed draws a full bar with the
    // label 12/10.
    if (bar) bar->SetProgress(CardBar::Fill(held, needed));
    if (label) label->SetString(CardBar::Label(held, needed));
}

}  // namespace UI::Views
