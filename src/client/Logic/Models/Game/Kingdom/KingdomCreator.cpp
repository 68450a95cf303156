/*
 * Keeps at most one kingdom background alive. The constructor builds it at once, so the template
 * has to be available by then or CreateKingdom has to be called again later. Each build starts
 * with Dispose, and the view is held by a weak reference.
 */
#include "Logic/Models/Game/Kingdom/KingdomCreator.h"

#include "engine/GameObject.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace Logic::Models::Game::Kingdom {

KingdomCreator::KingdomCreator(std::shared_ptr<GameLogic::Modules::Generators::GeneratorsModule> generatorsModule,
                               std::shared_ptr<::Game::Assets::IGameResourcesManager> assets,
                               const Platform::Ui::TemplateRegistry& templates,
                               Platform::Engine::WeakRef<Platform::Ui::RectTransform> parent)
    : _generatorsModule(Platform::NotNull(std::move(generatorsModule), "generatorsModule")),
      _assets(Platform::NotNull(std::move(assets), "assets")),
      _templates(&templates),
      _parent(std::move(parent)) {
    CreateKingdom();
}

void KingdomCreator::CreateKingdom() {
    Dispose();
    const auto name = _assets->GetPrefab("Kingdom");
    if (!name) {
        Platform::EngineLog::Error("No \"Kingdom\" template is loaded: the world has no background");
        return;
    }
    try {
        auto& view = _templates->Instantiate<KingdomView>(*name, _parent.Get());
        // Stored before Init, so that a view whose binding throws is still known to Dispose and
        // can be destroyed.
        _kingdomView = &view;
        view.Init(*_generatorsModule);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("The kingdom background cannot be made: ") + error.what());
    }
}

void KingdomCreator::Dispose() {
    // The field is emptied first: a second call finds nothing to destroy, and so does a call after
    // the view is gone.
    if (auto* view = std::exchange(_kingdomView, {}).Get()) view->Owner().Destroy();
}

}  // namespace Logic::Models::Game::Kingdom
