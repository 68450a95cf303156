/*
 * Shows one tooltip at a time and keeps it beside its target while it is up. Init has to come
 * first: it fills the map from data type to template name that ShowData searches, and until then a
 * show ends in the logged error. ShowData passes the template and the data to the view, keeps the
 * target as a weak reference and starts the pop. From then on PostLayoutUpdate runs Follow and
 * then Align in each frame until OnBackClick hides the view.
 */
#include "UI/Tooltips/TooltipManager.h"

#include <algorithm>
#include <vector>

#include "UI/Tooltips/AbstractTooltipContent.h"
#include "di/TypeName.h"
#include "engine/GameObject.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace UI::Tooltips {

using Platform::Ui::RectTransform;

void TooltipManager::Awake() {
    // Here rather than at the start, so that a tooltip shown before the first frame stays.
    _tooltipView->Owner().SetActive(false);
    _btnBack->Owner().SetActive(false);
    _backClick = _btnBack->Clicked().Subscribe([this] { OnBackClick(); });
}

void TooltipManager::Init(const Platform::Ui::TemplateRegistry& templates) {
    // Only the address is kept, so the registry has to outlive the manager's use of it.
    _templates = &templates;
    _contentVariants.clear();
    auto names = templates.Names(TemplateSet);
    // Sorted so that a duplicate is reported with the same two names in the same order, however
    // the registry lists them.
    std::sort(names.begin(), names.end());
    // Each template is made once, inactive, to learn the type it shows.
    RectTransform& probe = RectTransform::Create("TooltipProbe", RectTransform::Of(Owner()));
    probe.Owner().SetActive(false);
    try {
        for (const auto& name : names) {
            auto& content = templates.Instantiate<AbstractTooltipContent>(name, &probe);
            // emplace does not overwrite: for a type already taken, found points at the earlier
            // template, which the message names first.
            auto [found, added] = _contentVariants.emplace(std::type_index(content.DataType()), name);
            if (!added) {
                std::string message = "The tooltip templates '";
                message += found->second;
                message += "' and '";
                message += name;
                message += "' both show ";
                message += Platform::Di::TypeName(content.DataType());
                throw Platform::InvalidOperationError(message);
            }
        }
    } catch (...) {
        // A failed Init leaves the map empty rather than half filled, so later shows log an error
        // instead of working for some types only.
        _contentVariants.clear();
        probe.Owner().Destroy();
        throw;
    }
    probe.Owner().Destroy();
}

void TooltipManager::ShowData(RectTransform& owner, TailLocation tailLocation, const std::type_info& dataType,
                              const std::any& data) {
    TooltipView& view = *_tooltipView;
    if (view.IsShown()) return;
    auto found = _contentVariants.find(std::type_index(dataType));
    if (found == _contentVariants.end() || !_templates) {
        std::string message = "No content for ";
        message += Platform::Di::ShortTypeName(dataType);
        message += "!";
        Platform::EngineLog::Error(message);
        return;
    }
    // Undoes the sideways shift that Align may have left from the previous tooltip.
    view.Content().SetAnchoredPosition({0.0f, 0.0f});
    // A content that refuses the data throws from here, before the back button is switched on, so
    // no full-screen button is left over a hidden tooltip.
    view.Show(tailLocation, *_templates, found->second, data);
    RectTransform* node = RectTransform::Of(Owner());
    RectTransform* frame = RectTransform::Of(view.Owner());
    if (node && frame) {
        _owner = &owner;
        Follow();
        _btnBack->Owner().SetActive(true);
        // Ends a pop still running from a tooltip closed within its 0.2 s, before the scale starts
        // again from 0.
        _pop.Kill();
        frame->SetScale(0.0f);
        _pop = Platform::Ui::Tween::Scale(*frame, {1.0f, 1.0f}, PopSeconds);
    }
}

void TooltipManager::OnBackClick() {
    _tooltipView->Hide();
    _btnBack->Owner().SetActive(false);
}

void TooltipManager::PostLayoutUpdate() {
    if (!_tooltipView || !_tooltipView->Owner().ActiveSelf()) return;
    Follow();
    Align();
}

void TooltipManager::Follow() {
    RectTransform* node = RectTransform::Of(Owner());
    RectTransform* frame = RectTransform::Of(_tooltipView->Owner());
    RectTransform* owner = _owner.Get();
    // If the target is gone, the tooltip stays where it was last placed.
    if (node && frame && owner) frame->SetLocalPosition(node->WorldToLocal(owner->WorldPosition()));
}

void TooltipManager::Align() {
    RectTransform* node = RectTransform::Of(Owner());
    RectTransform* frame = RectTransform::Of(_tooltipView->Owner());
    if (!node || !frame) return;
    RectTransform& content = _tooltipView->Content();
    const float c = node->WorldToLocal(content.WorldPosition()).X;
    // The width is scaled with the frame, so during the pop the content is measured at the size it
    // has in that frame.
    const float w = content.SizeDelta().X * frame->Scale().X;
    const float half = node->Size().X / 2.0f;
    Platform::Ui::Vector2 position = content.AnchoredPosition();
    // 0.51 rather than 0.5 keeps the edge a hundredth of the width inside.
    if (c + w / 2.0f > half)
        position.X -= c + 0.51f * w - half;
    else if (c - w / 2.0f < -half)
        position.X += -half - (c - 0.51f * w);
    else
        return;
    content.SetAnchoredPosition(position);
}

}  // namespace UI::Tooltips
