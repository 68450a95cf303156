#pragma once

// LoadAndParseJsonFromResourceTask<TResult>: a start-up task that reads one JSON text resource
// from the context's Platform::IResourceFolder and parses it into TResult: through TResult's own
// static FromJson(text) when it has one (the balance and the events config check what they read),
// else through its field list (Platform::Json::Read). JsonData() is the text, Data() the result;
// OnComplete() runs after both are set, for a subclass to bind Data() into its container.
//
// A missing resource fails the task with Platform::Error "Failed to load TextAsset at path " and the
// path; text that does not parse fails it with the reader's FormatError. The resources folder reads
// synchronously, so the task completes inside its Run.

#include <string>
#include <string_view>
#include <utility>

#include "Initialization/Core/AsyncInitTask.h"
#include "Initialization/Tasks/RequireText.h"
#include "engine/Routine.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "resources/IResourceFolder.h"

namespace Initialization::Tasks {

template <typename TResult>
class LoadAndParseJsonFromResourceTask : public Core::AsyncInitTask {
public:
    explicit LoadAndParseJsonFromResourceTask(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}

    const std::string& JsonData() const { return _jsonData; }
    const TResult& Data() const { return _data; }
    TResult& Data() { return _data; }

protected:
    Platform::Engine::Routine OnExecute() override {
        _jsonData = RequireText(*_context->Resolve<Platform::IResourceFolder>(), _resourcePath);
        _data = Parse(_jsonData);
        OnComplete();
        co_return;
    }

    virtual void OnComplete() {}

    std::string _resourcePath;

private:
    static TResult Parse(std::string_view text) {
        if constexpr (requires { { TResult::FromJson(text) } -> std::convertible_to<TResult>; })
            return TResult::FromJson(text);
        else
            return Platform::Json::Read<TResult>(Platform::Json::Parse(text));
    }

    std::string _jsonData;
    TResult _data{};
};

}  // namespace Initialization::Tasks
