#pragma once

// EventUiReplacer: recolours or re-skins its object's image or text from the world palette each
// time it is enabled. Mode Color: the image's and the text's colour become the palette's colour
// of the id; mode Sprite: the image's sprite becomes the palette's sprite of the id (none blanks
// it to a plain rectangle). Errors of this step (an unknown mode, a missing palette) are dropped,
// so a broken palette never stops the enabling.

#include <memory>
#include <string>

#include "VisualHelper/VisualHelper.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace VisualHelper {

class EventUiReplacer final : public Platform::Engine::Component {
public:
    enum class Mode { Color = 0, Sprite = 1 };

    // The image and text may be empty.
    EventUiReplacer(Platform::Ui::Image* image, Platform::Ui::Text* text, std::shared_ptr<const VisualHelper> visualHelper,
                    std::string id, Mode mode)
        : _image(image), _text(text), _visualHelper(std::move(visualHelper)), _id(std::move(id)), _mode(mode) {}

protected:
    void OnEnable() override;

private:
    void Replace();

    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    Platform::Engine::WeakRef<Platform::Ui::Text> _text;
    std::shared_ptr<const VisualHelper> _visualHelper;
    std::string _id;
    Mode _mode;
};

}  // namespace VisualHelper
