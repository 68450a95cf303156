/*
 * Builds a one-line description from the package's text fields, leaving out its entries and
 * showing absent fields as empty.
 */
#include "Logic/Models/Base/ModelPackage.h"

namespace Logic::Models::Base {

std::string ModelPackage::ToString() const {
    return "Name:(" + Name.value_or("") + ") Version:(" + Version.value_or("") + ") Hash:(" + Hash.value_or("") + ") Schema:(" +
           Schema.value_or("") + ")]";
}

}  // namespace Logic::Models::Base
