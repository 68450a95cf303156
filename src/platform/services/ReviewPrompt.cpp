/*
 * Both review calls share one answer path; _pending holds the subscriptions, and an empty callback
 * is skipped.
 */
#include "services/ReviewPrompt.h"

#include <utility>

#include "services/NextFrame.h"

namespace Platform::Services {

void ReviewPrompt::Answer(Callback done) {
    _pending += PostNextFrame([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

}  // namespace Platform::Services
