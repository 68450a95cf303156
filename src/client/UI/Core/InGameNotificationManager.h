#pragma once

// InGameNotificationManager: the channel of in-game banners (an icon, a header and a message).
// The top bar's notification view listens to OnNotification; nothing in the game raises it yet.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "rx/Event.h"

namespace Logic::Game {
class ItemAmount;
}
namespace Logic::Game::Rank {
class RankMission;
}

namespace UI::Core {

class InGameNotificationManager final : public Platform::Engine::Component {
public:
    using NotificationEvent = Platform::Rx::Event<const std::string&, const std::string&, const std::string&>;

    // (icon sprite, header, message)
    static NotificationEvent& OnNotification();
    static void ShowNotification(const std::string& icon, const std::string& header, const std::string& message);
    // Banners of the previous generation's ad rewards and missions: they show nothing.
    static void ShowAdReward(const std::vector<std::shared_ptr<Logic::Game::ItemAmount>>&) {}
    static void ShowMission(const Logic::Game::Rank::RankMission&) {}
};

}  // namespace UI::Core
