#pragma once

// PageScroll: moves a vertical scroll list by a share of a page a step (one viewport height
// unless told), from the top down and back up at its ends: a player paging through it, or with a
// small share dragging it. A page is the viewport's height; the normalised positions run from 1
// (top) to 0 over what lies below the viewport.

#include <algorithm>

#include "ui/Geometry.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace BenchScreens {

class PageScroll {
public:
    PageScroll(Platform::Ui::ScrollRect& scroll, const Platform::Ui::RectTransform& content, float pagesPerStep = 1.0f)
        : _scroll(&scroll),
          _page(Platform::Ui::RectTransform::Of(scroll.Owner())->Size().Y /
                std::max(1.0f, content.Size().Y - Platform::Ui::RectTransform::Of(scroll.Owner())->Size().Y)),
          _step(-_page * pagesPerStep) {}

    void Next() {
        _position += _step;
        if (_position < 0.0f || _position > 1.0f) {
            _step = -_step;
            _position += 2 * _step;
        }
        _scroll->SetNormalizedPosition(Platform::Ui::Axis::Vertical, _position);
    }
    // How many viewport heights the list is.
    double Pages() const { return 1.0 / _page; }

private:
    Platform::Ui::ScrollRect* _scroll;
    float _page;
    float _position = 1.0f;
    float _step;
};

}  // namespace BenchScreens
