#pragma once

// ShotScene: a Screenshot with the shipped icon table and English texts, a canvas on the dark
// background and a template registry; Place puts a template's root at a pixel position. Count and
// Light sample a captured picture.

#include <cstdint>
#include <functional>
#include <memory>

#include "Localization/LocalizationFacade.h"
#include "resources/ResourceFolder.h"
#include "support/Screenshot.h"
#include "support/ShippedEnglish.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiTestDriver.h"

namespace App::Testing {

inline constexpr std::uint32_t Background = 0x1E2230;

// Pixels of the rectangle (x, y, width, height) that `test` accepts.
inline int Count(const Picture& picture, int x, int y, int width, int height,
                 const std::function<bool(std::uint32_t)>& test) {
    int count = 0;
    for (int j = y; j < y + height; ++j)
        for (int i = x; i < x + width; ++i)
            if (test(picture.At(i, j))) ++count;
    return count;
}
inline bool Light(std::uint32_t p) { return (p & 0xFF) > 0xB0 && ((p >> 8) & 0xFF) > 0xB0 && ((p >> 16) & 0xFF) > 0xB0; }

struct ShotScene {
    std::shared_ptr<const Platform::ResourceFolder> resources =
        std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_RESOURCES);
    Localization::ScopedLocalizationFacade facade{ShippedEnglish(resources)};
    Screenshot shot{resources.get()};
    Platform::Ui::UiTestDriver ui{shot.App(), Screenshot::FrameSeconds};
    Platform::Ui::RectTransform& canvas = ui.CreateCanvas();
    Platform::Ui::TemplateRegistry registry;

    ShotScene() { canvas.Add<Platform::Ui::Image>().SetColor(Platform::Ui::Color::Rgba(Background << 8 | 0xFF)); }
    ~ShotScene() { shot.App().Shutdown(); }

    // A template placed with its top-left corner at (x, y) pixels from the picture's top left.
    Platform::Ui::RectTransform& Place(const char* name, Platform::Ui::Vector2 topLeft) {
        return At(registry.Instantiate(name, &canvas), topLeft);
    }
    // A built node (of the size its builder gave it) placed so.
    Platform::Ui::RectTransform& At(Platform::Ui::RectTransform& root, Platform::Ui::Vector2 topLeft) {
        const Platform::Ui::Vector2 size = root.SizeDelta();
        return root.Pin({0.0f, 1.0f}, {topLeft.X, -topLeft.Y}, size);
    }
    void Sprite(Platform::Ui::RectTransform& root, const char* path, const char* sprite) {
        ui.Get(root, path).Owner().GetComponent<Platform::Ui::Image>()->SetSprite(sprite);
    }
};

}  // namespace App::Testing
