/*
 * Supplies the config database by chaining two tasks: ReadPackage yields the package bytes and
 * ModelDatabase::FromBytes builds the database from them. LoadPackage does the actual loading and
 * can also be called without a reader.
 */
#include "StateLogic/LocalBalanceReader.h"

#include <string>
#include <utility>

#include "Game/Assets/ModelPackageAsset.h"
#include "Logic/Models/Base/ModelDatabase.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace StateLogic {

LocalBalanceReader::LocalBalanceReader(std::shared_ptr<const Platform::IResourceFolder> resources)
    : _resources(Platform::NotNull(std::move(resources), "resources")) {}

std::vector<std::uint8_t> LocalBalanceReader::LoadPackage(const Platform::IResourceFolder& resources) {
    auto asset = Game::Assets::ModelPackageAsset::Load(resources);
    if (!asset) throw Platform::Error("Failed to load TextAsset at path " + std::string(Game::Assets::ModelPackageAsset::ResourcePath));
    return std::move(asset->Data);
}

// Being a coroutine, this turns an exception from LoadPackage into a failed task. It uses
// _resources through this, so the reader must outlive it.
Platform::Engine::Task<std::vector<std::uint8_t>> LocalBalanceReader::ReadPackage() { co_return LoadPackage(*_resources); }

Platform::Engine::Task<std::shared_ptr<Logic::Models::Base::IModelDatabase>> LocalBalanceReader::GetModels() {
    return Logic::Models::Base::ModelDatabase::FromBytes(ReadPackage());
}

}  // namespace StateLogic
