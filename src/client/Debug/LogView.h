#pragma once

// LogView: an on-screen log. From its start it listens to every line of the app's logs (the
// engine log and the Log facade) and shows each as a new text under its container, "[{0}] {1}"
// with the line's type ("Log", "Warning" or "Error") and its text, oldest first. Only the last
// MaxLines lines are kept: the oldest goes as a new one comes. Lines written on other threads
// are queued and shown in the next frame on the main thread.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "log/Log.h"
#include "rx/Subscription.h"
#include "ui/Builders.h"

namespace Platform::Engine {
class GameObject;
}
namespace Platform::Ui {
class RectTransform;
}

namespace Debug {

class LogView final : public Platform::Engine::Component {
public:
    static constexpr std::size_t MaxLines = 500;

    struct Parts {
        Platform::Ui::RectTransform& Container;
        // The look of one line.
        Platform::Ui::LabelStyle TextTemplate;
    };

    explicit LogView(Parts parts);

    static const char* TypeName(Platform::LogLevel level);
    // The lines shown now, oldest first.
    std::vector<std::string> Lines() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(const std::string& line);

    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _container;
    Platform::Ui::LabelStyle _textTemplate;
    Platform::Rx::Subscription _listening;
    std::mutex _queueLock;
    std::deque<std::string> _queue;
    std::deque<Platform::Engine::WeakRef<Platform::Engine::GameObject>> _lines;
    std::deque<std::string> _texts;
};

}  // namespace Debug
