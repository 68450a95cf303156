#pragma once

// IconSetter: an image that names the icon it is meant to show. From its creation to its
// destruction it listens for IconsManager::Init (a world's sprite provider installed) and logs
// the error line "ICON INIT"; it sets no sprite.

#include "TypedEntities/ItemId.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"

namespace UI::Icons {

class IconSetter final : public Platform::Engine::Component {
public:
    static constexpr const char* InitLogLine = "ICON INIT";

    IconSetter(Platform::Ui::Image& image, TypedEntities::ItemId id);

    const TypedEntities::ItemId& Id() const { return _id; }

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    TypedEntities::ItemId _id;
    Platform::Rx::Subscription _initSubscription;
};

}  // namespace UI::Icons
