#pragma once

// TooltipView: the frame of a tooltip, a bubble with a tail. It shows one content at a time, made
// from a template under its content rectangle and destroyed when it hides. A shown tooltip is
// never replaced: Show is ignored until it has been hidden. The frame hides itself when it wakes.

#include <any>
#include <string_view>
#include <utility>

#include "UI/Tooltips/AbstractTooltipContent.h"
#include "UI/Tooltips/TailLocation.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/RectTransform.h"
#include "ui/TemplateRegistry.h"

namespace UI::Tooltips {

class TooltipView final : public Platform::Engine::Component {
public:
    TooltipView(Platform::Ui::RectTransform& content, Views::Elements::AbstractStateView& tailState)
        : _content(&content), _tailState(&tailState) {}

    Platform::Ui::RectTransform& Content() const { return *_content; }
    bool IsShown() const { return _isShown; }

    // Places the pivot on the tail's side, makes the content from `contentTemplate` and hands it
    // the data. A content that refuses the data (InvalidCastError) is destroyed again and the
    // error goes on; the frame stays hidden.
    void Show(TailLocation tail, const Platform::Ui::TemplateRegistry& templates, std::string_view contentTemplate,
              const std::any& data);
    template <typename T>
    void Show(TailLocation tail, const Platform::Ui::TemplateRegistry& templates, std::string_view contentTemplate, T data) {
        Show(tail, templates, contentTemplate, std::any(std::move(data)));
    }
    void Hide();

protected:
    void Awake() override;

private:
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _content;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _tailState;
    Platform::Engine::WeakRef<AbstractTooltipContent> _contentItem;
    bool _isShown = false;
};

}  // namespace UI::Tooltips
