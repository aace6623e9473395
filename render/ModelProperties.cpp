/*
 * Reads a published ordinal or floating property through the class's property table, giving the
 * caller's fallback when the name is unknown, belongs to the other channel or has no getter.
 */
#include "render/ModelProperties.h"

#include "persist/Descriptors.h"
#include "persist/Persistent.h"

namespace kel::render {

long long OrdinalProperty(TPersistent& object, std::u16string_view name, long long fallback) {
  const TPropInfo* prop = GetPropInfo(object.ClassInfo(), name);
  if (prop == nullptr || prop->Channel() != TPropChannel::Ordinal || !prop->HasGetProc())
    return fallback;
  return GetOrdProp(object, *prop);
}

double FloatProperty(TPersistent& object, std::u16string_view name, double fallback) {
  const TPropInfo* prop = GetPropInfo(object.ClassInfo(), name);
  if (prop == nullptr || prop->Channel() != TPropChannel::Float || !prop->HasGetProc())
    return fallback;
  return GetFloatProp(object, *prop);
}

}  // namespace kel::render
