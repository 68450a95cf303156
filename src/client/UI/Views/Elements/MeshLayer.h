#pragma once

// MeshLayer: puts a drawn object into a sorting layer at an order. When it starts it writes the
// layer's value and the order into its renderer's material values "_SortingLayer" and
// "_SortingOrder". The layers (a name and the value that orders it) are the screen's data.

#include <string>
#include <utility>

#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/UiBehaviour.h"

namespace UI::Views::Elements {

struct SortingLayer final {
    std::string Name;
    int Value = 0;
};

class MeshLayer final : public Platform::Ui::UiBehaviour {
public:
    static constexpr const char* LayerValue = "_SortingLayer";
    static constexpr const char* OrderValue = "_SortingOrder";

    MeshLayer(Platform::Ui::Image& renderer, SortingLayer layer, int order)
        : _layer(std::move(layer)), _order(order), _renderer(&renderer) {}

    const std::string& LayerName() const { return _layer.Name; }

protected:
    void Start() override;

private:
    SortingLayer _layer;
    int _order;
    Platform::Engine::WeakRef<Platform::Ui::Image> _renderer;
};

}  // namespace UI::Views::Elements
