#pragma once

// SimpleRewardScreen: the dialog of one reward earned over a span of time, in two templates of
// the "Screens" set: "OfflineRewardDialog" (the income while away, with the rank's avatar and
// name) and "TimeWrapReward" (the income of a time skip, without them). It shows the span, the
// resource's icon and the amount; the avatar is the time skip's icon for a time skip, the "king"
// sprite in an event world, else the rank's avatar. Each bind releases the previous bind's
// bindings and rank text. The collect button closes it.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Rewards {

struct SimpleRewardStyle {
    using Color = Platform::Ui::Color;
    using Vector2 = Platform::Ui::Vector2;
    static constexpr Color Dim = Color::Rgba(0x000000A0);
    static constexpr Vector2 PanelSize{900.0f, 1100.0f};
    static constexpr Color Panel = Color::Rgba(0x2B3040FF);
    static constexpr float Margin = 30.0f;
    static constexpr float TitleFont = 56.0f;
    static constexpr float TitleHeight = 100.0f;
    // The rank, under the title (the offline dialog only).
    static constexpr Vector2 RankAvatar{180.0f, 180.0f};
    static constexpr float RankTop = 150.0f;
    static constexpr float RankFont = 44.0f;
    // The span, the reward's icon and its amount.
    static constexpr float TimeFont = 48.0f;
    static constexpr Color TimeColor = Color::Rgba(0xC9CED8FF);
    static constexpr Vector2 RewardIcon{200.0f, 200.0f};
    static constexpr float AmountFont = 80.0f;
    static constexpr Color Amount = Color::Rgba(0xF2C14EFF);
    // The collect button.
    static constexpr Vector2 ButtonSize{460.0f, 140.0f};
    static constexpr Color Button = Color::Rgba(0x4CAF50FF);
    static constexpr float ButtonFont = 50.0f;
    static constexpr float ButtonBottom = 50.0f;
};

class SimpleRewardScreen final : public Core::AbstractDialog<Models::SimpleReward::SimpleRewardInfoModel> {
public:
    using Model = Models::SimpleReward::SimpleRewardInfoModel;
    static constexpr const char* OfflineTemplate = "OfflineRewardDialog";
    static constexpr const char* TimeSkipTemplate = "TimeWrapReward";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Image& Icon;
        Platform::Ui::Text& LabelRewardValue;
        Platform::Ui::Text* LblRank;      // optional
        Platform::Ui::Text& TimeHeader;
        Platform::Ui::Image* RankAvatar;  // optional
    };

    explicit SimpleRewardScreen(Parts parts);

    // The avatar's sprite: the time skip's icon, the event world's "king", or the rank's avatar.
    static std::optional<std::string> Avatar(const Model& model);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<Model>& model) override;
    void OnDestroy() override { _disposableList.Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _labelRewardValue;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRank;
    Platform::Engine::WeakRef<Platform::Ui::Text> _timeHeader;
    Platform::Engine::WeakRef<Platform::Ui::Image> _rankAvatar;
    bool _hasRankLabel;
    bool _hasRankAvatar;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Rewards
