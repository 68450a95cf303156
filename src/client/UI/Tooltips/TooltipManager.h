#pragma once

// TooltipManager: the app-wide tooltip beside the screen manager. Init indexes the content
// templates of the "Tooltips" set (in name order) by the data type they show; Show<TData> makes
// the content for the type, places the frame at the owner (in the manager's own space), pops it
// in (scale 0 to 1 over 0.2 s). Every frame after layout the frame follows the owner (which layout
// may have moved in that frame) and the content is kept inside the manager's width. A tap outside
// (the full-screen back button behind the frame) closes it.

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "UI/Tooltips/TailLocation.h"
#include "UI/Tooltips/TooltipView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"
#include "ui/Tween.h"

namespace UI::Tooltips {

class TooltipManager final : public Platform::Engine::Component {
public:
    static constexpr const char* TemplateSet = "Tooltips";
    static constexpr double PopSeconds = 0.2;

    TooltipManager(TooltipView& tooltipView, Platform::Ui::Button& btnBack) : _tooltipView(&tooltipView), _btnBack(&btnBack) {}

    // Throws InvalidCastError for a template without a content, InvalidOperationError when two
    // templates show the same data type.
    void Init(const Platform::Ui::TemplateRegistry& templates);

    // No template for TData: the engine log's error "No content for <type>!" and nothing shown.
    // Ignored while a tooltip is shown.
    template <typename TData>
    void Show(Platform::Ui::RectTransform& owner, TailLocation tailLocation, TData data) {
        ShowData(owner, tailLocation, typeid(TData), std::any(std::move(data)));
    }
    void ShowData(Platform::Ui::RectTransform& owner, TailLocation tailLocation, const std::type_info& dataType,
                  const std::any& data);
    void OnBackClick();

    TooltipView& View() const { return *_tooltipView; }

protected:
    void Awake() override;
    void PostLayoutUpdate() override;

private:
    void Follow();
    void Align();

    Platform::Engine::WeakRef<TooltipView> _tooltipView;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnBack;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _owner;  // of the shown tooltip
    const Platform::Ui::TemplateRegistry* _templates = nullptr;
    std::map<std::type_index, std::string> _contentVariants;
    Platform::Rx::Subscription _backClick;
    Platform::Ui::Tween _pop;
};

}  // namespace UI::Tooltips
