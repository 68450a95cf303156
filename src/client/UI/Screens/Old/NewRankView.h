#pragma once

// NewRankView: the old reward screen's rank-up card. Setup stores the completion and shows the
// current rank (its icon and name, the next rank's hidden); the continue button runs RankUp,
// which shows the next rank instead and runs the completion once.

#include <functional>
#include <vector>

#include "UI/Screens/Old/RankCard.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::Old {

class NewRankView final : public Platform::Engine::Component {
public:
    struct Parts {
        Platform::Ui::Image& IconRank;
        Platform::Ui::Image& NextRank;
        Platform::Ui::Text& LblRank;
        Platform::Ui::Text& RankName;
        Platform::Ui::Text& NextRankName;
        Platform::Ui::Button& BtnContinue;
        Platform::Ui::Text& MoreLabel;
        std::vector<RankCard*> UnlockItems;
    };
    explicit NewRankView(Parts parts);

    void Setup(std::function<void()> onComplete);
    void RankUp();

private:
    static void Show(Platform::Engine::WeakRef<Platform::Ui::Image>& image, bool shown);
    static void Show(Platform::Engine::WeakRef<Platform::Ui::Text>& text, bool shown);

    Platform::Engine::WeakRef<Platform::Ui::Image> _iconRank;
    Platform::Engine::WeakRef<Platform::Ui::Image> _nextRank;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblRank;
    Platform::Engine::WeakRef<Platform::Ui::Text> _rankName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _nextRankName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _moreLabel;
    std::vector<Platform::Engine::WeakRef<RankCard>> _unlockItems;
    std::function<void()> _onComplete;
    Platform::Rx::Subscription _continue;
};

}  // namespace UI::Screens::Old
