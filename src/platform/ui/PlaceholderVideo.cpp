/*
 * Builds a full-screen countdown panel and turns the way it ends into one of two video results.
 * Player wraps Show as a callable, Show creates the component, and Awake builds the controls that
 * Update then refreshes. The button and the back key both lead to Close, which compares the clock
 * with the start time taken in the constructor.
 */
#include "ui/PlaceholderVideo.h"

#include <cmath>

#include "errors/Error.h"
#include "ui/Builders.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

namespace Styles {
constexpr Color Screen = Color::Rgba(0x101418FF);
constexpr Vector2 CloseSize{320, 140};
const LabelStyle Heading{64, Color::White(), Alignment::MiddleCenter};
const LabelStyle Countdown{56, Color::Rgba(0xC8CCD4FF), Alignment::MiddleCenter};
const ButtonStyle Close{"", SystemOverlay::Decline, {48, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink}};
}  // namespace Styles

}  // namespace

PlaceholderVideo::PlaceholderVideo(std::shared_ptr<const IMonotonicClock> clock, std::string placement,
                                   std::function<void(Services::VideoResult)> done)
    : _clock(std::move(clock)), _placement(std::move(placement)), _answer(std::move(done), Services::VideoResult::Closed) {
    // Tests the member, since the parameter has been moved from by now.
    if (!_clock) throw ArgumentNullError("clock");
    _started = _clock->Elapsed();
}

PlaceholderVideo& PlaceholderVideo::Show(std::shared_ptr<const IMonotonicClock> clock, std::string placement,
                                         std::function<void(Services::VideoResult)> done) {
    return SystemOverlay::Create("PlaceholderVideo").Add<PlaceholderVideo>(std::move(clock), std::move(placement), std::move(done));
}

Services::RewardedAds::VideoPlayer PlaceholderVideo::Player(std::shared_ptr<const IMonotonicClock> clock) {
    // Checked here so that an empty clock fails when the player is made, not at the first video.
    if (!clock) throw ArgumentNullError("clock");
    return [clock](const std::string& placement, std::function<void(Services::VideoResult)> done) {
        Show(clock, placement, std::move(done));
    };
}

void PlaceholderVideo::Awake() {
    RectTransform& root = *Owner().GetComponent<RectTransform>();
    RectTransform& screen = Child("Screen", root).Stretch();
    screen.Add<Image>().SetColor(Styles::Screen);
    Label("Heading", screen, Styles::Heading, "Rewarded video").Node().Pin({0.5f, 0.5f}, {0, 120}, {900, 100});
    _countdown = &Label("Countdown", screen, Styles::Countdown);
    _countdown->Node().Pin({0.5f, 0.5f}, {0, -20}, {900, 90});
    Button& close = TextButton("Close", screen, Styles::Close, "Close");
    close.Node().Pin({0.5f, 0}, {0, 160}, Styles::CloseSize);
    // Fills the label straight away, so it does not stay empty until the first Update.
    ShowCountdown();

    _close = close.Clicked().Subscribe([this] { Close(); });
    _back = UiSystem::Current().Input().BackPressed().Subscribe([this] { Close(); });
}

void PlaceholderVideo::Update() { ShowCountdown(); }

void PlaceholderVideo::ShowCountdown() {
    // Rounded up, so the text never reads 0 s: after 1.2 s, 3.8 s are left and it shows 4. It
    // changes to the earned text at exactly Length, the moment from which IsWatched is true.
    const double left = (Length - (_clock->Elapsed() - _started)).TotalSeconds();
    if (left <= 0) {
        _countdown->SetString("Reward earned");
        return;
    }
    _countdown->SetString("Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s");
}

// Covers a panel that goes without Close having run: the fallback is the Closed result set in the
// constructor.
void PlaceholderVideo::OnDestroy() { _answer.GiveFallback(); }

}  // namespace Platform::Ui
