#pragma once

// MultiplierData: the buy-amount control: four settings cycled by ClickMultiplier, "x1" (value 0,
// one unit), "10%" (0.1), "50%" (0.5) and "max" (1), starting at "x1" on every world load.
// IsEnabled follows the Amount feature; ClickMultiplier does not look at it (the view decides
// whether the control can be used). Dispose (also in the destructor) releases its subscription.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Screens::ProductionScreen {

class IMultiplierData {
public:
    virtual ~IMultiplierData() = default;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& MultiplierText() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<double>& MultiplierValue() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnabled() const = 0;
    virtual void ClickMultiplier() = 0;
};

class MultiplierData final : public IMultiplierData, public Platform::Rx::IDisposable {
public:
    struct Setting {
        const char* Text;
        double Value;
    };
    static constexpr std::array<Setting, 4> Settings{{{"x1", 0.0}, {"10%", 0.1}, {"50%", 0.5}, {"max", 1.0}}};

    // Throws ArgumentNullError for an empty features module.
    explicit MultiplierData(std::shared_ptr<GameLogic::Modules::IFeaturesModule> featuresModule);
    MultiplierData(const MultiplierData&) = delete;
    MultiplierData& operator=(const MultiplierData&) = delete;
    ~MultiplierData() override { Dispose(); }

    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& MultiplierText() const override { return _text; }
    const Platform::Rx::IReadOnlyReactiveProperty<double>& MultiplierValue() const override { return _value; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsEnabled() const override { return _isEnabled; }
    void ClickMultiplier() override;
    // Writes the current setting's text, then its value.
    void Refresh();
    void Dispose() override { _disposableList.Dispose(); }

private:
    std::shared_ptr<GameLogic::Modules::IFeaturesModule> _featuresModule;
    std::size_t _index = 0;
    Platform::Rx::ReactiveProperty<std::string> _text;
    Platform::Rx::ReactiveProperty<double> _value{0.0};
    Platform::Rx::ReactiveProperty<bool> _isEnabled{false};
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::ProductionScreen
