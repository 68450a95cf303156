/*
 * Does the construction-time work of two start-up waits: loading the config database, and reading
 * a conflict's two summaries before the dialog opens. Both summaries go through one reader that
 * turns a failure into a null, so a bad summary does not stop the dialog from showing. The
 * player's choice comes back through a string shared with the dialog's callback.
 */
#include "Initialization/Old/WaitObjects.h"

#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Models/Base/ModelProtoContext.h"
#include "PlayerState/State.h"
#include "Protobuf/ProtoSerializer.h"
#include "StateLogic/LocalBalanceReader.h"
#include "errors/Error.h"
#include "log/EngineLog.h"

namespace Initialization::Old {

LoadBalanceTask::LoadBalanceTask(const Platform::IResourceFolder& resources)
    : _data(Logic::Models::Base::ModelDatabase::FromBytes(StateLogic::LocalBalanceReader::LoadPackage(resources))) {}

std::shared_ptr<Logic::StateConflict::SmallState> ResolveConflictDialogTask::ReadSummary(
    const std::optional<std::string>& text, const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) {
    try {
        // Thrown here so that a missing or oversized text takes the same logged path as one that
        // fails to parse.
        if (!text) throw Platform::FormatError("the summary is missing");
        if (text->size() > PlayerState::State::MaxTextBytes) throw Platform::FormatError("the summary is too long");
        Logic::Models::Base::ModelProtoContext context(models);
        return Protobuf::ProtoSerializer::Instance().DeserializerFromJson<Logic::StateConflict::SmallState>(*text, nullptr, &context);
    } catch (const Platform::Error& error) {
        Platform::EngineLog::Error(std::string("[INIT] A conflict summary could not be read: ") + error.what());
        return nullptr;
    }
}

ResolveConflictDialogTask::ResolveConflictDialogTask(IConflictDialog& dialog, const HttpNetwork::AuthConflictData& conflict,
                                                     const std::shared_ptr<Logic::Models::Base::IModelDatabase>& models) {
    // The callback holds the string, not the task, so a late choice still writes to live memory.
    // An empty choice would keep the task waiting.
    dialog.Show(ReadSummary(conflict.SmallStateA, models), ReadSummary(conflict.SmallStateB, models),
                [resolution = _resolution](const std::string& choice) { *resolution = choice; });
}

}  // namespace Initialization::Old
