/*
 * Draws one daily gift slot and lets the player take the gift when its status allows. Build makes
 * the object tree and adds the view to the root; Awake subscribes to the button once, and Init
 * swaps the data behind it, so one click subscription serves whichever gift is bound. Icons and
 * amounts are written at Init, while the status stays subscribed and drives RefreshState, which
 * switches the button's state, the covers and the frame.
 */
#include "UI/Screens/BattlePass/BattlePassDailyGiftView.h"

#include <vector>

#include "UI/Screens/BattlePass/BattlePassDialogParts.h"
#include "UI/Screens/BattlePass/BattlePassTemplates.h"
#include "UI/Text/Formatter.h"
#include "UI/Views/Elements/StateColorView.h"
#include "ui/Builders.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::Color;
using Platform::Ui::RectTransform;
using Status = IDailyGiftRewardData::Status;

namespace {

// CanTake fills the whole slot and Back is inset by this much on each side, so a rim of 8 stays
// visible when the frame is on.
constexpr float Border = 8.0f;  // the can-take frame around the slot's panel
constexpr Color SlotColor = Color::Rgba(0x3A4160FF);
constexpr Color StatusDim = Color::Rgba(0x000000A0);
constexpr Platform::Ui::Vector2 RewardIconSize{150.0f, 150.0f};
constexpr Platform::Ui::Vector2 RewardLabelSize{260.0f, 60.0f};
constexpr Platform::Ui::Vector2 ButtonSize{250.0f, 100.0f};
constexpr Platform::Ui::Vector2 StatusIconSize{110.0f, 110.0f};
constexpr float TokenIconSize = 60.0f;
// The take button's colours by state: inactive, active.
const std::vector<Color> ButtonColors{Color::Rgba(0x5A5F6EFF), Color::Rgba(0x3FA34DFF)};
constexpr Platform::Ui::LabelStyle AmountStyle{48.0f, Color::White(), Platform::Ui::Alignment::MiddleCenter, false,
                                               Platform::Ui::TextOverflow::Shrink};

// A dim over the slot's panel with a status mark, hidden until its status comes.
Platform::Engine::GameObject& StatusCover(RectTransform& root, const char* name, const char* sprite) {
    auto& cover = Platform::Ui::Child(name, root).Stretch(Platform::Ui::Padding::All(Border));
    // Taps pass through the cover and its mark to what lies below, so Take checks the status
    // itself.
    cover.Add<Platform::Ui::Image>("dialog_panel").SetColor(StatusDim).SetRaycastTarget(false);
    auto& mark = Platform::Ui::Icon("Mark", cover, sprite);
    // The cover is already inset by 8, so the mark spans 58 to 168 below the slot's top, over the
    // reward icon at 36 to 186.
    mark.Node().Pin({0.5f, 1.0f}, {0.0f, -50.0f}, StatusIconSize);
    mark.SetRaycastTarget(false);
    cover.Owner().SetActive(false);
    return cover.Owner();
}

// Without a sprite the whole icon object goes off, so no blank image is left; a rebind to data
// that has one turns it on again.
void ShowIcon(Platform::Ui::Image* image, const std::optional<std::string>& sprite) {
    if (!image) return;
    image->Owner().SetActive(sprite.has_value());
    if (sprite) image->SetSprite(*sprite);
}

}  // namespace

BattlePassDailyGiftView::BattlePassDailyGiftView(const Parts& parts)
    : _rewardIcon(&parts.RewardIcon), _tokenIcon(&parts.TokenIcon), _lblReward(&parts.LblReward),
      _lblToken(&parts.LblToken), _buttonState(&parts.ButtonState), _btnTake(&parts.BtnTake), _locked(&parts.Locked),
      _taken(&parts.Taken), _canTake(&parts.CanTake) {}

void BattlePassDailyGiftView::Awake() {
    // _click is kept apart from _disposableList, so the Dispose between two gifts does not cut the
    // button off.
    if (auto* button = _btnTake.Get()) _click = button->Clicked().Subscribe([this] { Take(); });
}

void BattlePassDailyGiftView::Init(std::shared_ptr<IDailyGiftRewardData> data) {
    // Ends the previous gift's status subscription before _data changes, so an old gift cannot
    // restyle the slot. Null data stops right after this, with the graphics left as they were.
    Dispose();
    _data = std::move(data);
    if (!_data) return;
    _disposableList += _data->GiftStatus().Subscribe([this](const Status& status) { RefreshState(status); });
    ShowIcon(_rewardIcon.Get(), _data->RewardIcon());
    ShowIcon(_tokenIcon.Get(), _data->TokenIcon());
    if (auto* label = _lblToken.Get()) label->SetString(Text::Formatter::Format(_data->TokensAmount()));
    if (auto* label = _lblReward.Get()) label->SetString(Text::Formatter::Format(_data->RewardAmount()));
}

void BattlePassDailyGiftView::Take() {
    // The module ignores a locked or taken gift; asking it anyway would start an empty presentation.
    if (_data && _data->GiftStatus().Value() == Status::CanTake) _data->Take();
}

// Each object is compared with a different status, so at most one of the three is on: CanTake
// gives the active button and the frame, Taken or Locked the inactive button and one cover.
void BattlePassDailyGiftView::RefreshState(Status status) {
    if (auto* state = _buttonState.Get()) state->SetState(status == Status::CanTake ? ActiveState : InactiveState);
    if (auto* taken = _taken.Get()) taken->SetActive(status == Status::Taken);
    if (auto* locked = _locked.Get()) locked->SetActive(status == Status::Locked);
    if (auto* canTake = _canTake.Get()) canTake->SetActive(status == Status::CanTake);
}

// Leaves Awake's click subscription alone; with _data empty, a tap finds nothing to take.
void BattlePassDailyGiftView::Dispose() {
    _disposableList.Dispose();
    _data.reset();
}

BattlePassDailyGiftView& BattlePassDailyGiftView::Build(RectTransform& root) {
    // Added first, with Back second, as later siblings draw over earlier ones: the frame has to
    // lie under the panel, and the status covers, added last, on top.
    auto& canTake = Platform::Ui::Child("CanTake", root).Stretch();
    canTake.Add<Platform::Ui::Image>("dialog_panel").SetColor(BattlePassDialogStyle::Gold).SetRaycastTarget(false);
    canTake.Owner().SetActive(false);
    auto& back = Platform::Ui::Child("Back", root).Stretch(Platform::Ui::Padding::All(Border));
    back.Add<Platform::Ui::Image>("dialog_panel").SetColor(SlotColor);

    auto& rewardIcon = Platform::Ui::Icon("RewardIcon", root, "");
    rewardIcon.Node().Pin({0.5f, 1.0f}, {0.0f, -36.0f}, RewardIconSize);
    rewardIcon.SetPreserveAspect(true);
    auto& lblReward = Platform::Ui::Label("Reward", root, AmountStyle);
    lblReward.Node().Pin({0.5f, 1.0f}, {0.0f, -196.0f}, RewardLabelSize);

    auto& take = Platform::Ui::Child("Take", root).Pin({0.5f, 0.0f}, {0.0f, 28.0f}, ButtonSize);
    auto& takeBack = take.Add<Platform::Ui::Image>("button");
    auto& button = take.Add<Platform::Ui::Button>();
    auto& state = take.Add<Views::Elements::StateColorView>(takeBack, ButtonColors);
    // The look before any data comes, in line with the frame and the covers, which start hidden.
    state.SetState(InactiveState);
    // 12 on each side leaves 100 - 24 = 76 of height for the token icon's 60.
    auto& row = Platform::Ui::Child("Row", take).Stretch(Platform::Ui::Padding::All(12.0f));
    auto& group = row.Add<Platform::Ui::HorizontalLayoutGroup>();
    group.SetSpacing(10.0f);
    group.SetChildAlignment(Platform::Ui::Alignment::MiddleCenter);
    group.SetChildControlSize(Platform::Ui::Axis::Horizontal, true);
    group.SetChildControlSize(Platform::Ui::Axis::Vertical, true);
    auto& tokenIcon = Platform::Ui::Icon("TokenIcon", row, "");
    auto& tokenSize = tokenIcon.Node().Add<Platform::Ui::LayoutElement>();
    tokenSize.SetPreferredWidth(TokenIconSize);
    tokenSize.SetPreferredHeight(TokenIconSize);
    auto& lblToken = Platform::Ui::Label("Token", row, AmountStyle);

    auto& locked = StatusCover(root, "Locked", "card_locked");
    auto& taken = StatusCover(root, "Taken", "card_ready");
    return root.Owner().AddComponent<BattlePassDailyGiftView>(
        Parts{rewardIcon, tokenIcon, lblReward, lblToken, state, button, locked, taken, canTake.Owner()});
}

void BattlePassDailyGiftView::Register(Platform::Ui::TemplateRegistry& registry) {
    // The reference Build returns can be dropped here, as the view is already a component of the
    // root.
    registry.Register(BattlePassTemplates::PartSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Screens::BattlePass
