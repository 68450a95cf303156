#pragma once

// LocalBalanceReader: the previous generation's config database from the shipped resource
// "Generated/ModelsPackage" (Game::Assets::ModelPackageAsset). GetModels' task fails with the
// error when the resource is missing ("Failed to load TextAsset at path Generated/ModelsPackage"),
// too long, or the package cannot be read; entry failures are the database's own (LoadErrors).
// The task reads through this reader: keep the reader while the task runs.

#include <memory>
#include <vector>

#include "StateLogic/IBalanceReader.h"
#include "resources/IResourceFolder.h"

namespace StateLogic {

class LocalBalanceReader final : public IBalanceReader {
public:
    // Throws ArgumentNullError for no folder.
    explicit LocalBalanceReader(std::shared_ptr<const Platform::IResourceFolder> resources);

    Platform::Engine::Task<std::shared_ptr<Logic::Models::Base::IModelDatabase>> GetModels() override;

    // The package's bytes of the resource (the errors above), shared with the start-up's wait.
    static std::vector<std::uint8_t> LoadPackage(const Platform::IResourceFolder& resources);

private:
    Platform::Engine::Task<std::vector<std::uint8_t>> ReadPackage();

    std::shared_ptr<const Platform::IResourceFolder> _resources;
};

}  // namespace StateLogic
