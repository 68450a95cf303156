#pragma once

// BaseFooterElementData: one tab of the bottom bar. IsLocked follows the features module: the tab
// is locked while the active features lack any bit of its flag. Click hands the tab's type to the
// click action (the common screen model's tab switch). The shop tab is this class itself; the
// other tabs add their badge count or text. The locked and hint messages stay empty. Dispose (also
// in the destructor) releases the subscriptions.

#include <functional>
#include <optional>
#include <string>

#include "GameLogic/Modules/IFeaturesModule.h"
#include "UI/Models/CommonScreen/BottomPanelElementType.h"
#include "UI/Views/IFooterElementData.h"
#include "rx/IDisposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace UI::Models::CommonScreen {

class BaseFooterElementData : public Views::IFooterElementData, public Platform::Rx::IDisposable {
public:
    using ClickAction = std::function<void(BottomPanelElementType)>;
    using Features = NewLogic::TypedEntities::Features;
    template <typename T>
    using ReadOnly = Platform::Rx::IReadOnlyReactiveProperty<T>;

    // Throws ArgumentNullError for an empty features module.
    BaseFooterElementData(BottomPanelElementType type, const GameLogic::Modules::IFeaturesModule& features, Features flag,
                          ClickAction clickAction);
    ~BaseFooterElementData() override { Dispose(); }
    BaseFooterElementData(const BaseFooterElementData&) = delete;
    BaseFooterElementData& operator=(const BaseFooterElementData&) = delete;

    const ReadOnly<int>& NotificationsCounter() const override { return _notificationsCounter; }
    const ReadOnly<std::string>& LockedMessage() const override { return _lockedMessage; }
    const ReadOnly<std::string>& HintMessage() const override { return _hintMessage; }
    const ReadOnly<std::optional<TypedEntities::TimeStamp>>& ExpirationTime() const override { return _expirationTime; }
    const ReadOnly<bool>& IsSelected() const override { return _isSelected; }
    const ReadOnly<bool>& IsLocked() const override { return _isLocked; }
    const ReadOnly<std::string>& BottomText() const override { return _bottomText; }
    void Click() override;

    BottomPanelElementType Type() const { return _type; }
    void SetSelected(bool selected) { _isSelected.Set(selected); }

    void Dispose() override { _disposableList.Dispose(); }

protected:
    Platform::Rx::ReactiveProperty<int> _notificationsCounter{0};
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _expirationTime;
    Platform::Rx::ReactiveProperty<std::string> _bottomText{std::string()};
    Platform::Rx::ReactiveProperty<bool> _isLocked{true};
    Platform::Rx::DisposableList _disposableList;

private:
    ClickAction _clickAction;
    BottomPanelElementType _type;
    Platform::Rx::ReactiveProperty<bool> _isSelected{false};
    Platform::Rx::ReactiveProperty<std::string> _lockedMessage{std::string()};
    Platform::Rx::ReactiveProperty<std::string> _hintMessage{std::string()};
};

}  // namespace UI::Models::CommonScreen
