#include "Letterbox.h"

#include <algorithm>
#include <cmath>

namespace RenderSdl {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, Platform::Ui::Vector2 reference) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    double aspect = static_cast<double>(reference.X) / reference.Y;
    // The wider side gets the bars; a window of the exact aspect has none.
    int width = windowWidth;
    int height = static_cast<int>(std::lround(windowWidth / aspect));
    if (height > windowHeight) {
        height = windowHeight;
        width = static_cast<int>(std::lround(windowHeight * aspect));
    }
    width = std::clamp(width, 1, windowWidth);
    height = std::clamp(height, 1, windowHeight);
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace RenderSdl
