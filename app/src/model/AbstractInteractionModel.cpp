#include "model/AbstractInteractionModel.h"

namespace model {

AbstractInteractionModel::AbstractInteractionModel() = default;
AbstractInteractionModel::~AbstractInteractionModel() = default;

} // namespace model
