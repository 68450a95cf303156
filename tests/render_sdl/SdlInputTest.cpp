/*
 * Checks the way from SDL events to the user interface: fitting the view into the window, turning
 * events into input events in view pixels, and delivering them to buttons and scroll views. The
 * first tests call the fitting and the translation directly with tables of cases. The later ones
 * run a host, put events on SDL's queue and look at the result after the next frame, since pushing
 * alone delivers nothing. Those that aim at a node run one frame before the first event.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "Letterbox.h"
#include "SdlInputDriver.h"
#include "support/SdlTestSupport.h"
#include "ui/Button.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Mask.h"
#include "ui/ScrollRect.h"
#include "ui/UiSystem.h"

namespace RenderSdl {
namespace {

using namespace Platform::Engine;
using namespace Platform::Ui;

// SDL_Event is a union, so the position has to go into the member that belongs to the type: motion
// for moves, button for presses and releases. The button argument is ignored for a move.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// SDL marks the presses it repeats while a key is held with a non-zero repeat field; the "escape
// held" case relies on it.
SDL_Event KeyPress(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// Only the precise amounts are filled in and the whole-number ones stay 0, so the scroll expected
// in the cases can come from the precise fields alone. The pointer at window (100, 30) is view
// (20, 30) behind a bar of 80 pixels.
SDL_Event Wheel(float x, float y, bool flipped) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = 100;
    event.wheel.mouseY = 30;
    return event;
}

// SDL reports all window changes under one event type; which change it was stands in window.event.
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

TEST(SdlInputTest, LetterboxKeepsTheReferenceAspectCentred) {
    struct Case {
        int Width, Height;
        Letterbox Expected;
    };
    // The limiting side is filled and the rest split into two bars. For 1000 x 1000 the height
    // limits: 1000 * 9 / 16 = 562.5 becomes 563, and (1000 - 563) / 2 = 218.5 becomes an offset of
    // 218. A window without size still gives a view of 1 x 1, never an empty one.
    for (Case c : {Case{540, 960, {0, 0, 540, 960}}, Case{700, 960, {80, 0, 540, 960}}, Case{540, 1200, {0, 120, 540, 960}},
                   Case{1000, 1000, {218, 0, 563, 1000}}, Case{0, 0, {0, 0, 1, 1}}}) {
        EXPECT_EQ(Letterbox::Fit(c.Width, c.Height, Canvas::DefaultReferenceResolution), c.Expected) << c.Width << "x" << c.Height;
    }
}

TEST(SdlInputTest, SdlEventsBecomeInputEventsInViewPixels) {
    // This is the view a 700 x 960 window gets: 80 pixels are taken off every x, so window x 90 is
    // view x 10.
    const Letterbox view{80, 0, 540, 960};
    struct Case {
        const char* Name;
        SDL_Event Event;
        std::vector<InputEvent> Expected;
    };
    // An empty list means that the event must yield nothing. A press on the bar is dropped, but a
    // release there is passed on with x = 40 - 80 = -40, so a press begun in the view still gets
    // its end. Moves are not clamped either: 620 becomes 540, one past the last column. A normal
    // wheel has its horizontal amount negated, (1, -2) to (-1, -2); a flipped one has both signs
    // turned from that, giving (1, 2).
    const Case cases[] = {
        {"press in the view", Mouse(SDL_MOUSEBUTTONDOWN, 90, 20), {PointerEvent{PointerAction::Down, 10, 20, PointerButton::Primary}}},
        {"press on the bar", Mouse(SDL_MOUSEBUTTONDOWN, 40, 20), {}},
        {"release on the bar", Mouse(SDL_MOUSEBUTTONUP, 40, 20), {PointerEvent{PointerAction::Up, -40, 20, PointerButton::Primary}}},
        {"right button", Mouse(SDL_MOUSEBUTTONDOWN, 100, 30, SDL_BUTTON_RIGHT), {PointerEvent{PointerAction::Down, 20, 30, PointerButton::Secondary}}},
        {"middle button", Mouse(SDL_MOUSEBUTTONUP, 100, 30, SDL_BUTTON_MIDDLE), {PointerEvent{PointerAction::Up, 20, 30, PointerButton::Middle}}},
        {"extra button", Mouse(SDL_MOUSEBUTTONDOWN, 100, 30, SDL_BUTTON_X1), {}},
        {"move", Mouse(SDL_MOUSEMOTION, 620, 960), {PointerEvent{PointerAction::Move, 540, 960, PointerButton::Primary}}},
        {"wheel", Wheel(1, -2, false), {ScrollEvent{20, 30, -1, -2}}},
        {"flipped wheel", Wheel(1, -2, true), {ScrollEvent{20, 30, 1, 2}}},
        {"escape", KeyPress(SDL_KEYDOWN, SDLK_ESCAPE), {KeyEvent{KeyAction::Down, Key::Back}}},
        {"escape held", KeyPress(SDL_KEYDOWN, SDLK_ESCAPE, true), {}},
        {"escape up", KeyPress(SDL_KEYUP, SDLK_ESCAPE), {KeyEvent{KeyAction::Up, Key::Back}}},
        {"return", KeyPress(SDL_KEYDOWN, SDLK_RETURN), {KeyEvent{KeyAction::Down, Key::Enter}}},
        {"a letter", KeyPress(SDL_KEYDOWN, SDLK_a), {KeyEvent{KeyAction::Down, Key::Other}}},
        {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), {FocusEvent{false}}},
        {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), {FocusEvent{true}}},
        {"resized", Window(SDL_WINDOWEVENT_RESIZED), {}},
        {"quit", [] { SDL_Event e{}; e.type = SDL_QUIT; return e; }(), {QuitEvent{}}},
    };
    for (const Case& c : cases) {
        std::vector<InputEvent> events;
        SdlInputDriver::Translate(c.Event, view, events);
        EXPECT_EQ(events, c.Expected) << c.Name;
    }
}

TEST(SdlInputTest, ClicksReachTheButtonUnderThemThroughScalingAndBars) {
    Testing::TestHost test(700, 960);  // a view of 540 x 960, 80 pixels in: half the reference
    auto& canvas = test.CreateCanvas();
    // The position is the lower-left corner, so the button covers 100 to 300 on both axes and its
    // centre is (200, 200).
    auto& node = RectTransform::Create("Buy", &canvas).Pin({0, 0}, {100, 100}, {200, 200});
    node.Add<Image>();
    int clicks = 0;
    auto subscription = node.Add<Button>().Clicked().Subscribe([&] { ++clicks; });
    test.Host.App().Frame(1.0 / 60);

    // UI (200, 200) is view pixel (100, 860), window pixel (180, 860).
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 180, 860), up = Mouse(SDL_MOUSEBUTTONUP, 180, 860);
    // Press and release are queued together and read in one frame; a click that short must still
    // count.
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
    test.Host.App().Frame(1.0 / 60);
    EXPECT_EQ(clicks, 1);

    // Where the button would be without the bar's offset: nothing.
    SDL_Event missDown = Mouse(SDL_MOUSEBUTTONDOWN, 100, 700), missUp = Mouse(SDL_MOUSEBUTTONUP, 100, 700);
    SDL_PushEvent(&missDown);
    SDL_PushEvent(&missUp);
    test.Host.App().Frame(1.0 / 60);
    EXPECT_EQ(clicks, 1);

    SDL_Event close = Window(SDL_WINDOWEVENT_CLOSE);
    // Closing the window ends nothing on the spot: the next frame reads the event and records a
    // quit request, which the host's loop can act on.
    SDL_PushEvent(&close);
    test.Host.App().Frame(1.0 / 60);
    EXPECT_TRUE(test.Host.App().IsQuitRequested());
}

TEST(SdlInputTest, ScreenSizeFollowsTheResizedWindow) {
    Testing::TestHost test(540, 960);
    test.CreateCanvas();
    test.Host.App().Frame(1.0 / 60);
    EXPECT_EQ(UiSystem::Current().ScreenSize(), (Vector2{540, 960}));
    SDL_SetWindowSize(test.Host.Window().Window(), 1000, 1000);
    test.Host.App().Frame(1.0 / 60);
    // The screen size the interface sees is that of the letterboxed view, not of the window, hence
    // 563 and not 1000.
    EXPECT_EQ(UiSystem::Current().ScreenSize(), (Vector2{563, 1000}));
}

TEST(SdlInputTest, WheelScrollsTheScrollViewUnderThePointer) {
    Testing::TestHost test;
    auto& canvas = test.CreateCanvas();
    // In the 540 x 960 view one unit is half a pixel, so the list covers x 0 to 300 and y 560 to
    // 960. The pointer at (150, 700) is over it, the one at x = 400 is not.
    auto& view = RectTransform::Create("List", &canvas).Pin({0, 0}, {0, 0}, {600, 800});
    view.Add<Image>();
    view.Add<Mask>();
    auto& content = RectTransform::Create("Content", &view);
    // The content hangs from the top edge of the list, as wide as the list and 3000 units high.
    // With 800 units visible, 2200 remain to scroll, so the first two steps are not meant to meet
    // the end.
    content.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3000});
    auto& scroll = view.Add<ScrollRect>(content);
    scroll.SetHorizontal(false);
    scroll.SetMovement(MovementType::Clamped);
    test.Host.App().Frame(1.0 / 60);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;  // two notches towards the player: further down the list
    wheel.wheel.preciseY = -2.0f;
    wheel.wheel.mouseX = 150;
    wheel.wheel.mouseY = 700;
    SDL_PushEvent(&wheel);
    test.Host.App().Frame(1.0 / 60);
    // Going down the list moves the content up, so its position grows by one wheel step a notch.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().Y, 2 * ScrollRect::WheelStep);
    wheel.wheel.mouseX = 400;  // beside the list: nothing
    SDL_PushEvent(&wheel);
    test.Host.App().Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().Y, 2 * ScrollRect::WheelStep);
    wheel.wheel.mouseX = 150;  // back beyond the top: the view clamps it
    // Five notches back after two down would leave the content three steps above its start;
    // clamped movement must stop it at 0. The whole-number amount still says -2, so again the
    // precise one has to win.
    wheel.wheel.preciseY = 5.0f;
    SDL_PushEvent(&wheel);
    test.Host.App().Frame(1.0 / 60);
    test.Host.App().Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().Y, 0);
}

}  // namespace
}  // namespace RenderSdl
