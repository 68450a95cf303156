#pragma once

// WallBackSizeHelper: the wall texture repeats once per `TileHeight` units of height. Every frame
// after layout the image's texture rectangle keeps its x, y and width and its height becomes the
// node's height / TileHeight.

#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

class WallBackSizeHelper final : public Platform::Ui::UiBehaviour {
public:
    static constexpr float TileHeight = 148.84f;

    explicit WallBackSizeHelper(Platform::Ui::Image& rawImage) : _rawImage(&rawImage) {}

protected:
    void PostLayoutUpdate() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _rawImage;
};

}  // namespace UI::Views::Elements
