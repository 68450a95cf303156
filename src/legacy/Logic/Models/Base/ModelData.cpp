/*
 * Orders package entries by name alone, with a missing entry ranking before a present one, and
 * renders absent text fields as empty parentheses.
 */
#include "Logic/Models/Base/ModelData.h"

#include "Logic/Models/Base/Ref/RefText.h"

namespace Logic::Models::Base {

int ModelData::CompareTo(const ModelData* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return Ref::RefCompare(Name, other->Name);
}

std::string ModelData::ToString() const {
    return "Name:(" + Name.value_or("") + ") Type:(" + Type.value_or("") + ") TableName:(" + TableName.value_or("") + ")";
}

}  // namespace Logic::Models::Base
