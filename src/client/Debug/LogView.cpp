/*
 * Carries log lines from the thread that writes them to texts built in Update. The listener set up
 * in Start appends to _queue under _queueLock; Update empties the queue and Show makes the labels.
 * The lock guards only the queue, as the listener touches neither _lines nor _texts.
 */
#include "Debug/LogView.h"

#include <utility>

#include "engine/GameObject.h"
#include "log/LogListeners.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace Debug {

LogView::LogView(Parts parts) : _container(parts.Container), _textTemplate(parts.TextTemplate) {}

const char* LogView::TypeName(Platform::LogLevel level) {
    switch (level) {
        case Platform::LogLevel::Warning: return "Warning";
        case Platform::LogLevel::Error: return "Error";
        case Platform::LogLevel::Debug: break;
    }
    return "Log";
}

void LogView::Start() {
    _listening = Platform::LogListeners::Listen([this](Platform::LogLevel level, std::string_view message) {
        std::string line = "[";
        line += TypeName(level);
        line += "] ";
        line += message;
        std::lock_guard guard(_queueLock);
        _queue.push_back(std::move(line));
        // Only the last MaxLines could be shown: a view that does not update keeps no more.
        if (_queue.size() > MaxLines) _queue.pop_front();
    });
}

void LogView::Update() {
    std::deque<std::string> arrived;
    {
        std::lock_guard guard(_queueLock);
        // Swapped out in one step, so the lock is free while labels are built and a line logged
        // during Show can be queued for the next frame.
        arrived.swap(_queue);
    }
    for (const auto& line : arrived) Show(line);
}

void LogView::Show(const std::string& line) {
    auto* container = _container.Get();
    if (!container) return;
    auto& text = Platform::Ui::Label("Line", *container, _textTemplate, line);
    text.Owner().SetActive(true);
    _lines.emplace_back(text.Owner());
    _texts.push_back(line);
    // Both deques shrink together to stay paired: with 500 shown, the next line makes 501 and the
    // front one goes, even if its object is already gone.
    while (_lines.size() > MaxLines) {
        if (auto* oldest = _lines.front().Get()) {
            oldest->SetActive(false);
            oldest->Destroy();
        }
        _lines.pop_front();
        _texts.pop_front();
    }
}

std::vector<std::string> LogView::Lines() const { return {_texts.begin(), _texts.end()}; }

void LogView::OnDestroy() { _listening.Dispose(); }

}  // namespace Debug
