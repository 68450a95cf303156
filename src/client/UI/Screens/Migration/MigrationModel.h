#pragma once

// MigrationModel: the migration dialog's model, made by the state fix-up right after an old save
// was migrated, with what the migration paid. Close hides the dialog; repeating it is safe.

#include "BigNumbers/BigDouble.h"
#include "UI/Core/AbstractDialogModel.h"

namespace UI::Screens::Migration {

class MigrationModel final : public Core::AbstractDialogModel {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    explicit MigrationModel(BigDouble compensation) : _compensation(compensation) {}

    const BigDouble& Compensation() const { return _compensation; }
    void Close() override;

private:
    BigDouble _compensation;
};

}  // namespace UI::Screens::Migration
