#pragma once

// One reward step of the battle pass: the tokens put into it, up to its model's requirement, and
// its free and premium halves. A full step's free half can always be taken, its premium half only
// while the pass is premium; each half once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Logic/Game/BattlePass/BattlePassConfig.h"
#include "Logic/Game/UnitRef.h"
#include "Protobuf/ProtoObject.h"

namespace Logic::Game::BattlePass {

class BattlePassManager;
class BpRewardModel;

class BpRewardContainer final : public Protobuf::ProtoObject {
public:
    // One half of a step.
    class BpReward : public Protobuf::ProtoObject {
    public:
        virtual const Models::Base::Model* Item() const = 0;
        virtual std::int32_t Amount() const = 0;
        virtual bool IsUnlocked() const = 0;
        // The step's IsCompleted (false without a step).
        bool IsCompleted() const { return Container && Container->IsCompleted(); }
        // False, nothing changed, when the step is not full, the half is locked or already taken;
        // else taken.
        bool Collect();
        void Initialize(BpRewardContainer* container) { Container = container; }

        bool IsCollected = false;                // saved
        BpRewardContainer* Container = nullptr;  // the owning step; restored by its Initialize

    protected:
        BpReward() = default;
    };
    class BpFreeReward final : public BpReward {
    public:
        const Models::Base::Model* Item() const override;
        std::int32_t Amount() const override;
        bool IsUnlocked() const override { return true; }
    };
    class BpPremiumReward final : public BpReward {
    public:
        const Models::Base::Model* Item() const override;
        std::int32_t Amount() const override;
        // The pass's IsPremium (false without a pass).
        bool IsUnlocked() const override;
    };

    BpRewardContainer() = default;  // readers
    // An empty step of `manager` for `model`, both halves new, initialised.
    static std::shared_ptr<BpRewardContainer> Create(const std::shared_ptr<BattlePassManager>& manager, const BpRewardModel* model);

    // Resolves the pass (InvalidOperationError "Failed to get unit: {0}" when it does not), makes
    // a new, untaken half for one the save lacks, and links both halves back to this step. Also
    // the after-read hook.
    void Initialize();
    // Tokens added up to the requirement; returns what did not fit.
    std::int32_t AddTokens(std::int32_t amount);

    // The model's Tokens (0 without a model).
    std::int32_t RequiredTokens() const;
    // The model's Name.
    const std::optional<std::string>& Id() const;
    bool IsCompleted() const { return Tokens == RequiredTokens(); }
    std::shared_ptr<BattlePassManager> Manager() const { return _manager.lock(); }

    // Saved members.
    UnitRef<BattlePassManager> _managerRef;
    const BpRewardModel* _model = nullptr;
    std::int32_t Tokens = 0;
    std::shared_ptr<BpFreeReward> Free;
    std::shared_ptr<BpPremiumReward> Premium;

    // In memory only.
    std::weak_ptr<BattlePassManager> _manager;
};

}  // namespace Logic::Game::BattlePass
