/*
 * Checks over a real resource folder that the task turns a named JSON resource into a typed
 * result, either through a field list or through the result's own FromJson. The fixture binds the
 * folder into a container, and RunToEnd takes one task through its life: listen for failure, run,
 * give it frames, hand back the message. Success shows in IsDone, in Data and in the container;
 * failure shows in the returned text, with IsDone still false.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Initialization/Tasks/LoadAndParseJsonFromResourceTask.h"
#include "di/Container.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "json/Json.h"
#include "resources/ResourceFolder.h"

namespace Initialization::Tasks {
namespace {

// Has no FromJson, so the task has to read it through the Fields specialization below.
struct WorldRecord {
    std::string Name;
    int Level = 0;
};

// A result that reads itself and checks what it read, as the balance does.
struct CheckedRecord {
    std::string Text;
    // Leaves two marks that this reader ran: the "checked: " prefix, and the error for a text
    // without "kingdom". Only the first nine characters are kept, which is enough to recognise the
    // source.
    static CheckedRecord FromJson(std::string_view text) {
        if (text.find("kingdom") == std::string_view::npos) throw Platform::FormatError("no kingdom");
        return CheckedRecord{"checked: " + std::string(text.substr(0, 9))};
    }
};

}  // namespace
}  // namespace Initialization::Tasks

// Stands outside the unnamed namespace because a template can be specialized only in a namespace
// that encloses it, and ahead of LoadWorldTask, whose base needs the list.
template <>
struct Platform::Json::Fields<Initialization::Tasks::WorldRecord> {
    static constexpr auto List = std::make_tuple(Field("Name", &Initialization::Tasks::WorldRecord::Name),
                                                 Field("Level", &Initialization::Tasks::WorldRecord::Level));
};

namespace Initialization::Tasks {
namespace {

// Binds its result into the container when done, as the start-up's loaders do.
class LoadWorldTask final : public LoadAndParseJsonFromResourceTask<WorldRecord> {
public:
    using LoadAndParseJsonFromResourceTask::LoadAndParseJsonFromResourceTask;

protected:
    // Data() is already filled when this runs. The container gets its own copy, so the record does
    // not depend on the task staying alive.
    void OnComplete() override { _context->BindInstance<WorldRecord>(std::make_shared<WorldRecord>(Data())); }
};

class LoadAndParseJsonFromResourceTaskTest : public testing::Test {
protected:
    LoadAndParseJsonFromResourceTaskTest() {
        context->BindInstance<Platform::ResourceFolder, Platform::IResourceFolder>(
            std::make_shared<Platform::ResourceFolder>(BRINDLEMOOR_TEST_DATA));
    }

    // Runs the task and gives the failure's message, if it failed.
    std::optional<std::string> RunToEnd(Core::IInitTask& task) {
        std::optional<std::string> failure;
        // Subscribed before Run, so that a failure raised inside Run itself is caught too.
        auto failed = task.OnFailed().Subscribe([&](Core::IInitTask&, std::exception_ptr error) {
            try {
                // An exception_ptr gives up its message only by being thrown again and caught.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                failure = e.what();
            }
        });
        task.Run(context);
        // Two frames let a task that does not finish inside Run reach its end before the result is
        // judged.
        app.Frames(2, 0.1);
        return failure;
    }

    Platform::Engine::HeadlessApplication app;
    std::shared_ptr<Platform::Di::Container> context = std::make_shared<Platform::Di::Container>();
};

TEST_F(LoadAndParseJsonFromResourceTaskTest, ReadsTheResourceThroughTheFieldListAndThenCompletes) {
    auto task = std::make_shared<LoadWorldTask>("Config/world");
    EXPECT_EQ(RunToEnd(*task), std::nullopt);
    EXPECT_TRUE(task->IsDone());
    // The raw text is kept exactly as read, down to the newline at the end of the resource.
    EXPECT_EQ(task->JsonData(), "{\"Name\": \"kingdom\", \"Level\": 3}\n");
    EXPECT_EQ(task->Data().Name, "kingdom");
    EXPECT_EQ(context->Resolve<WorldRecord>()->Level, 3);
}

TEST_F(LoadAndParseJsonFromResourceTaskTest, UsesTheResultsOwnReaderWhenItHasOne) {
    auto task = std::make_shared<LoadAndParseJsonFromResourceTask<CheckedRecord>>("Config/world");
    EXPECT_EQ(RunToEnd(*task), std::nullopt);
    // The first nine characters of the resource are {"Name": with the space after the colon, and
    // the prefix goes before them.
    EXPECT_EQ(task->Data().Text, "checked: {\"Name\": ");
}

TEST_F(LoadAndParseJsonFromResourceTaskTest, FailsWithoutCompletingOnAMissingOrBadResource) {
    const std::pair<std::string, std::string> cases[] = {
        {"Config/missing", "Failed to load TextAsset at path Config/missing"},
        {"Config/broken", "Invalid JSON: "},
        {"../secrets", "Resource path outside the resources folder: ../secrets"},
    };
    for (const auto& [path, message] : cases) {
        auto task = std::make_shared<LoadWorldTask>(path);
        const auto failure = RunToEnd(*task);
        ASSERT_TRUE(failure.has_value()) << path;
        // A search backwards from position 0 can match only at the very start, so this is a
        // "starts with" check. It lets "Invalid JSON: " pass whatever detail the parser adds after
        // it.
        EXPECT_EQ(failure->rfind(message, 0), 0u) << *failure;
        EXPECT_FALSE(task->IsDone());
    }
}

}  // namespace
}  // namespace Initialization::Tasks
