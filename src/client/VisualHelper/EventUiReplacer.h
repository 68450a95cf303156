#pragma once

// EventUiReplacer: recolours or re-skins its object's image or text from the world palette each
// time it is enabled. Mode Color: the image's and the text's colour become the palette's colour
// of the id; mode Sprite: the image's sprite becomes the palette's sprite of the id (none blanks
// it to a plain rectangle). Errors of this step (an unknown mode, a missing palette) are dropped,
// so a broken palette never stops the enabling. The per-event replacements (Replace entries) are
// kept with the component for the templates; the enabling does not apply them.

#include <memory>
#include <string>
#include <vector>

#include "VisualHelper/VisualHelper.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace VisualHelper {

class EventUiReplacer final : public Platform::Engine::Component {
public:
    enum class Mode { Color = 0, Sprite = 1 };

    // How one event restyles an image.
    struct Replace {
        std::string EventId;
        bool UseSprite = false;
        std::string Sprite;
        bool UseColor = false;
        Platform::Ui::Color Color = Platform::Ui::Color::White();
        bool Hide = false;

        // The colour when UseColor, the sprite when UseSprite, then the image's object is made
        // active unless Hide. An empty image is left alone.
        void Process(Platform::Ui::Image* image) const;
    };

    // The image and text may be empty.
    EventUiReplacer(Platform::Ui::Image* image, Platform::Ui::Text* text, std::shared_ptr<const VisualHelper> visualHelper,
                    std::string id, Mode mode, std::vector<Replace> replaces = {})
        : _image(image),
          _text(text),
          _replaces(std::move(replaces)),
          _visualHelper(std::move(visualHelper)),
          _id(std::move(id)),
          _mode(mode) {}

    const std::vector<Replace>& Replaces() const { return _replaces; }

protected:
    void OnEnable() override;

private:
    void ApplyPalette();

    Platform::Engine::WeakRef<Platform::Ui::Image> _image;
    Platform::Engine::WeakRef<Platform::Ui::Text> _text;
    std::vector<Replace> _replaces;
    std::shared_ptr<const VisualHelper> _visualHelper;
    std::string _id;
    Mode _mode;
};

}  // namespace VisualHelper
