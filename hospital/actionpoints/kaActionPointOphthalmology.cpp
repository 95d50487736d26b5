/*
 * Binds the eye machine to its row of the machine table; all behaviour comes from the base class.
 */
#include "actionpoints/kaActionPointOphthalmology.h"

// The argument is ignored. The row for kType must stay in the table, since the result of ForType
// is dereferenced unchecked.
kaActionPointOphthalmology::kaActionPointOphthalmology(int /*type*/)
    : kaActionPointMachine(*kaMachineLook::ForType(kType)) {}

kaActionPointOphthalmology::kaActionPointOphthalmology(const kaActionPointOphthalmology& prototype,
                                                       int instanceId)
    : kaActionPointMachine(prototype, instanceId) {}

std::unique_ptr<kaActionPoint> kaActionPointOphthalmology::Clone(int instanceId) const {
  return std::make_unique<kaActionPointOphthalmology>(*this, instanceId);
}
