#pragma once

// KingdomCreator: makes the kingdom background of a world once per world load. CreateKingdom
// destroys a background made earlier, finds the template "Kingdom" of the loaded world's group
// (IGameResourcesManager::GetPrefab), instantiates it under `parent` and binds its pieces to the
// generators (KingdomView::Init). No such template, or one that makes no KingdomView: no
// background, and an error log. Dispose (also in the destructor) destroys the background.

#include <memory>

#include "Game/Assets/IGameResourcesManager.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "Logic/Models/Game/Kingdom/KingdomView.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace Logic::Models::Game::Kingdom {

class KingdomCreator final : public Platform::Rx::IDisposable {
public:
    // ArgumentNullError for an empty service. The registry must outlive the creator; `parent`
    // empty: the background is a root object.
    KingdomCreator(std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> generatorsModule,
                   std::shared_ptr<::Game::Assets::IGameResourcesManager> assets, const Platform::Ui::TemplateRegistry& templates,
                   Platform::Engine::WeakRef<Platform::Ui::RectTransform> parent = {});
    ~KingdomCreator() override { Dispose(); }
    KingdomCreator(const KingdomCreator&) = delete;
    KingdomCreator& operator=(const KingdomCreator&) = delete;

    void CreateKingdom();
    void Dispose() override;
    // The background made last, or empty.
    KingdomView* View() const { return _kingdomView.Get(); }

private:
    std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> _generatorsModule;
    std::shared_ptr<::Game::Assets::IGameResourcesManager> _assets;
    const Platform::Ui::TemplateRegistry* _templates;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _parent;
    Platform::Engine::WeakRef<KingdomView> _kingdomView;
};

}  // namespace Logic::Models::Game::Kingdom
