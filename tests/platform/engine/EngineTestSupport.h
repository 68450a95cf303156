#pragma once

// Shared by the engine tests: a component that records its callbacks into a log and can run a
// hook in any of them.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"

namespace Platform::Engine::Testing {

using CallLog = std::vector<std::string>;

class Recorder final : public Component {
public:
    using Hook = std::function<void(Recorder&)>;

    Recorder(CallLog& log, std::string tag) : _log(log), _tag(std::move(tag)) {}

    Hook OnAwake, OnEnabled, OnStart, OnUpdate, OnLateUpdate, OnDisabled, OnDestroyed;

protected:
    void Awake() override { Record("Awake", OnAwake); }
    void OnEnable() override { Record("OnEnable", OnEnabled); }
    void Start() override { Record("Start", OnStart); }
    void Update() override { Record("Update", OnUpdate); }
    void LateUpdate() override { Record("LateUpdate", OnLateUpdate); }
    void OnDisable() override { Record("OnDisable", OnDisabled); }
    void OnDestroy() override { Record("OnDestroy", OnDestroyed); }

private:
    void Record(const char* what, const Hook& hook) {
        _log.push_back(_tag + ":" + what);
        if (hook) hook(*this);
    }

    CallLog& _log;
    std::string _tag;
};

// A component with no callbacks of its own: a host for routines.
class Host final : public Component {};

}  // namespace Platform::Engine::Testing
