/*
 * SetFade stores the fade and writes it at once; Update writes it again, overriding other changes
 * to the material value.
 */
#include "UI/Screens/ChestMissionInfo/ChestBg.h"

namespace UI::Screens::ChestMissionInfo {

void ChestBg::SetFade(float fade) {
    _fade = fade;
    if (auto* image = _image.Get()) image->SetMaterialValue(FadeProgress, fade);
}

void ChestBg::Update() {
    if (auto* image = _image.Get()) image->SetMaterialValue(FadeProgress, _fade);
}

}  // namespace UI::Screens::ChestMissionInfo
