#pragma once

// BaseTutorialAction: the base of the actions a step executes. Execute does the kind's work on the
// overlay; IsDone tells the step runner when it has finished (at once or later, from a tap or a
// routine on the block). Clear lets a loop run the action again. Stop ends what the action left
// waiting or changed for the length of its scenario (a routine, a subscription, a pause): called
// when its step fails, its scenario is completed, or the world is left.

#include <string>

namespace Tutorial {

struct TutorialContext;
class TutorialBlock;

class BaseTutorialAction {
public:
    virtual ~BaseTutorialAction() = default;

    // A free label from the scenario file; nothing reads it.
    std::string Id;

    bool IsDone() const { return _isDone; }
    virtual void Execute(TutorialBlock& block) = 0;
    virtual void Init(const TutorialContext& ctx) { _ctx = &ctx; }
    void Clear() { _isDone = false; }
    virtual void Stop() {}

protected:
    void SetDone(bool done = true) { _isDone = done; }
    const TutorialContext* Context() const { return _ctx; }

private:
    bool _isDone = false;
    const TutorialContext* _ctx = nullptr;
};

}  // namespace Tutorial
