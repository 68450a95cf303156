/*
 * Ties the log subscription to the component's lifetime; its handler captures nothing and so never
 * touches the image or id.
 */
#include "UI/Icons/IconSetter.h"

#include <utility>

#include "Game/Assets/IconsManager.h"
#include "log/EngineLog.h"

namespace UI::Icons {

IconSetter::IconSetter(Platform::Ui::Image& image, TypedEntities::ItemId id)
    : _image(&image),
      _id(std::move(id)),
      _initSubscription(Game::Assets::IconsManager::Init().Subscribe([] { Platform::EngineLog::Error(InitLogLine); })) {}

}  // namespace UI::Icons
