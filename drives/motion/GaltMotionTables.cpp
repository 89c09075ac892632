/*
 * Gives a Galt motion object its name, held in the object's own name attribute.
 */
#include "drives/motion/GaltMotionTables.h"

#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

namespace galt_motion {

void Identify(TzObject& object, const char* name)
{
    object.GetName()->Define(2);
    object.GetName()->SetValue(name, TzValueOrigin::Own);
}

} // namespace galt_motion
