/*
 * Binds the operating table to its row of the machine table; all behaviour comes from the base
 * class.
 */
#include "actionpoints/kaActionPointOperation.h"

// The argument is ignored. The row for kType must exist, since the result of ForType is
// dereferenced unchecked.
kaActionPointOperation::kaActionPointOperation(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointOperation::kaActionPointOperation(const kaActionPointOperation& prototype,
                                               int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOperation::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOperation>(*this, instanceId);
}
