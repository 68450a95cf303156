/*
 * Checks that LocalBalanceReader builds a model database from the package resource, and that its
 * task fails with an error when the package is missing or cut short. The fixture packs the models
 * of a test world into bytes, and a test puts them into the folder in memory before calling Load.
 * The reader's result is awaited inside an engine routine, so Load starts one on a helper object,
 * steps a frame and hands back either the database or the error text.
 */
#include "StateLogic/LocalBalanceReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Logic/PackageFixture.h"
#include "Logic/Models/Game/WorldModels.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "errors/Error.h"
#include "support/LegacyStateWorld.h"
#include "support/MemoryResourceFolder.h"

namespace StateLogic {
namespace {

// Has no behaviour of its own; it only gives Load a component to start a routine on.
class Host final : public Platform::Engine::Component {};

class LocalBalanceReaderTest : public testing::Test {
protected:
    // The world's models as a config package.
    std::string Package() {
        std::vector<std::shared_ptr<Logic::Models::Base::ModelData>> entries;
        // The models belong to world. Each shared pointer is built from an empty owner, so it
        // points at the model without ever deleting it, and world has to outlive the entries.
        for (auto* model : LegacyTests::WorldModels(world))
            entries.push_back(PackageFixture::Entry(std::shared_ptr<Logic::Models::Base::Model>(std::shared_ptr<void>(), model)));
        const auto bytes = PackageFixture::Package(entries, "7.2");
        return std::string(bytes.begin(), bytes.end());
    }
    // What the reader's task gives: the database, or the error's message.
    std::pair<std::shared_ptr<Logic::Models::Base::IModelDatabase>, std::string> Load() {
        LocalBalanceReader reader(resources);
        std::pair<std::shared_ptr<Logic::Models::Base::IModelDatabase>, std::string> result;
        // The routine refers to reader and result on this stack frame, so it has to be finished
        // when Load returns; the one frame stepped below is what it gets.
        Platform::Engine::GameObject::Create("Host").AddComponent<Host>().StartRoutine([&]() -> Platform::Engine::Routine {
            // The task's failure comes out of co_await as an exception and is turned into text
            // here, inside the routine.
            try {
                result.first = co_await reader.GetModels();
            } catch (const Platform::Error& error) {
                result.second = error.what();
            }
        });
        app.Frame(0.1);
        return result;
    }

    Platform::Engine::HeadlessApplication app;
    LegacyTests::LegacyWorld world;
    std::shared_ptr<Support::MemoryResourceFolder> resources = std::make_shared<Support::MemoryResourceFolder>();
};

TEST_F(LocalBalanceReaderTest, BuildsTheDatabaseFromThePackageResource) {
    resources->Add("Generated/ModelsPackage.bytes", Package());
    const auto [models, error] = Load();
    ASSERT_TRUE(models) << error;
    EXPECT_EQ(models->ModelVersion(), "7.2");
    const auto& game = models->GetModel<Logic::Models::Game::GameModel>(std::string("GameModel"));
    // Compares addresses: the reference between the models must lead to the database's own
    // instance, not to a copy.
    EXPECT_EQ(game.MainWorldConfig, &models->GetModel<Logic::Models::Game::WorldModel>(std::string("MainWorld")));
}

TEST_F(LocalBalanceReaderTest, AMissingOrDamagedPackageFailsTheTask) {
    EXPECT_EQ(Load().second, "Failed to load TextAsset at path Generated/ModelsPackage");
    const std::string package = Package();
    // Half a package is found but cannot be read. The wording of the error is left open, as long
    // as there is one.
    resources->Add("Generated/ModelsPackage.bytes", package.substr(0, package.size() / 2));
    const auto [models, error] = Load();
    EXPECT_FALSE(models);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace StateLogic
