#include "GeneratedSerializer/ModelTypes.h"

#include <typeindex>

#include "Logic/Game/BigNumber.h"
#include "Protobuf/MemberTable.h"

namespace Protobuf {

using namespace Logic::Game;

struct ModelMessages {
    MessageType BigNumberType;

    ModelMessages() {
        BigNumberType.Name = "Logic.Game.BigNumber";
        BigNumberType.Create = [] { return std::make_shared<BigNumber>(); };
        BigNumberType.IsInstance = Members::IsA<BigNumber>;
        BigNumberType.Members = {Members::Field(1, "_mantissa", &BigNumber::_mantissa), Members::Field(2, "_exponent", &BigNumber::_exponent)};
        BigNumberType.AfterRead = [](ProtoObject& number, IProtoContext*) { static_cast<BigNumber&>(number).Initialize(); };
    }
};

const ModelMessages& Models() {
    static const ModelMessages messages;
    return messages;
}

std::vector<TypeBinding> ModelBindings() {
    const ModelMessages& m = Models();
    return {
        {15, typeid(BigNumber), &m.BigNumberType, false, {}, {}, {}},
    };
}

}  // namespace Protobuf
