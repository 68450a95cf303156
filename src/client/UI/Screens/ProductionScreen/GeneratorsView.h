#pragma once

// GeneratorsView: the generator list of the production screen: a fixed pool of Count rows made
// when the view wakes (each put first under the container, so row 0 ends as the last child and
// the list reads from the bottom up), bound to the screen's generator collection by position: an
// addition at i binds row i, a removal releases and hides it, a replacement rebinds it. A
// generator past the pool is logged once per binding ("Too many generators") and not shown; the
// shipped balance keeps every industry at Count or fewer.

#include <functional>
#include <memory>
#include <vector>

#include "UI/Screens/ProductionScreen/GeneratorData.h"
#include "UI/Screens/ProductionScreen/GeneratorView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace UI::Screens::ProductionScreen {

class GeneratorsView final : public Platform::Engine::Component {
public:
    static constexpr int Count = 20;
    inline static const char* const TooManyMessage = "Too many generators";
    using Generators = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IGeneratorData>>;
    using MakeRow = std::function<GeneratorView&(Platform::Ui::RectTransform& container)>;

    GeneratorsView(Platform::Ui::ScrollRect* scrollRect, Platform::Ui::RectTransform& container, MakeRow makeRow);

    // The collection must outlive the binding.
    void Bind(const Generators& generatorDatas);
    void AddGenerator(IGeneratorData& data, int index);
    // Stops the list's movement; the position stays where it is.
    void SetScroll(float position);
    void Dispose();

    // Pool row i (0 .. Count - 1).
    GeneratorView* Row(int index) const;

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    void Add(const std::shared_ptr<IGeneratorData>& data, std::size_t index);
    void Release(std::size_t index);

    Platform::Engine::WeakRef<Platform::Ui::ScrollRect> _scrollRect;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    MakeRow _makeRow;
    std::vector<Platform::Engine::WeakRef<GeneratorView>> _generatorsPool;
    bool _tooManyLogged = false;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
