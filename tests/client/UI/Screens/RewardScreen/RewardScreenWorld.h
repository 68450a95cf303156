#pragma once

// RewardScreenWorld: the game's reward screen template over the production test world, with the
// texts its states read, and what its tests share: items made directly (no service), a
// presentation bound and shown through the screen manager, and lookups below the screen.

#include <memory>
#include <string>

#include "Modules/Rewards/ChestReward.h"
#include "Modules/Rewards/RankReward.h"
#include "UI/Models/Managers/ICardDataFactory.h"
#include "UI/Screens/RewardScreen/RewardScreen.h"
#include "support/ScreenTestWorld.h"

namespace UI::Screens::RewardScreen::Testing {

using BigDouble = Scripts::Utils::MathUtils::BigDouble;

class RewardScreenWorld {
public:
    // A plain item: `amount` of `id` granted, `held` before.
    static std::shared_ptr<Modules::Rewards::ItemReward> Resource(const char* id, double amount, double held = 0.0) {
        return std::make_shared<Modules::Rewards::ItemReward>(Balance::ItemQuantity(TypedEntities::ItemId(id), BigDouble(held)),
                                                              Balance::ItemQuantity(TypedEntities::ItemId(id), BigDouble(amount)));
    }
    // A card item of a researcher (the world's, or any IResearcher).
    std::shared_ptr<Modules::Rewards::ItemReward> Card(std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcher,
                                                      double amount) {
        auto card = world.Resolve<Models::Managers::ICardDataFactory>()->Create(researcher);
        const auto& id = researcher->Id();
        return std::make_shared<Modules::Rewards::ItemReward>(Balance::ItemQuantity(id, researcher->Amount().Value()),
                                                              Balance::ItemQuantity(id, BigDouble(amount)), card, researcher);
    }

    std::shared_ptr<RewardScreenModel> Present(Modules::Rewards::RewardQueue items, std::function<void()> onClose = nullptr) {
        auto model = std::make_shared<RewardScreenModel>(std::make_shared<Modules::Rewards::RewardQueue>(std::move(items)),
                                                         std::move(onClose));
        world.manager->ShowAndBind(model);
        return model;
    }
    // Frames until the node at `path` is active (at most 40); false when it never is.
    bool Until(const std::string& path) {
        for (int i = 0; i < 40 && !Active(path); ++i) world.ui.Frame();
        return Active(path);
    }

    Platform::Ui::RectTransform& Screen() { return world.ui.Get(RewardScreen::TemplateName); }
    Platform::Ui::RectTransform& Get(const std::string& path) { return world.ui.Get(Screen(), path); }
    bool Active(const std::string& path) { return Get(path).Owner().ActiveInHierarchy(); }
    std::string TextOf(const std::string& path) { return world.ui.TextOf(Get(path)); }
    template <typename T>
    T& Component(const std::string& path) {
        return *Get(path).Owner().GetComponent<T>();
    }

    Support::ScreenTestWorld world{Support::ScreenTestWorld::Kind::Production,
                                   {{"rewards.resource", "Resource"},
                                    {"rewards.open", "Open"},
                                    {"rewards.openfast", "Open all at once"},
                                    {"rewards.continue", "Continue"},
                                    {"rewards.rankup.unlocks", "Unlocks at the next rank"},
                                    {"item.gold.name", "Gold"},
                                    {"item.gold.desc", "Shiny."},
                                    {"researcher.m_farm2.name", "Reeve"},
                                    {"researcher.m_farm2.desc", "Runs the barn."},
                                    {"rarity.commoncard", "Common"},
                                    {"stat.genmanagerandspeedmult.format", "x{0}"},
                                    {"rank.3.name", "Reeve"},
                                    {"rank.4.name", "Warden"}},
                                   RewardScreen::Register};
};

}  // namespace UI::Screens::RewardScreen::Testing
