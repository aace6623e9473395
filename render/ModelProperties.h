// Published properties read by name, for the settings a class keeps without
// a getter of its own. Reading goes through the class's property table and
// never creates a sub-object.
#pragma once

#include <string_view>

namespace kel {
class TPersistent;
}

namespace kel::render {

// The ordinal (integer, Boolean, enumeration) property's value, or fallback
// when the class has no such property.
long long OrdinalProperty(TPersistent& object, std::u16string_view name, long long fallback);
double FloatProperty(TPersistent& object, std::u16string_view name, double fallback);
inline bool BoolProperty(TPersistent& object, std::u16string_view name, bool fallback) {
  return OrdinalProperty(object, name, fallback) != 0;
}

}  // namespace kel::render
