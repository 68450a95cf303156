/*
 * Both creators choose a resource path and share one parser, which loads the text and builds the
 * balance from it.
 */
#include "Balance/TestBalanceCreator.h"

#include <exception>

#include "Balance/TraceWriter.h"
#include "errors/Error.h"

namespace Balance {

GameBalance TestBalanceCreator::CreateTestBalance(const Platform::IResourceFolder& resources) {
    return Parse(resources, "TestBalance");
}

GameBalance TestBalanceCreator::CreateBalance(const Platform::IResourceFolder& resources, std::string_view balanceId) {
    return Parse(resources, "Balance/" + std::string(balanceId));
}

GameBalance TestBalanceCreator::Parse(const Platform::IResourceFolder& resources, const std::string& path) {
    const TraceWriter trace;
    try {
        const auto text = resources.LoadText(path);
        // Thrown inside the try, so a missing resource is logged by the same handler as a parse
        // failure.
        if (!text) throw Platform::Error("Failed to load TextAsset at path " + path);
        return GameBalance::FromJson(*text);
    } catch (const std::exception& error) {
        trace.Trace(TraceLevel::Error, error.what());
        // Rethrows the same object, so callers can still catch its concrete type.
        throw;
    }
}

}  // namespace Balance
