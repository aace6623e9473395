// The exception of the chart subsystem: the errors of the chart model (a
// refused setting, a point index out of range, a refused data source) and of
// the chart store.
#pragma once

#include <string>

#include "persist/Exceptions.h"

namespace kel {

class ChartException : public Exception {
 public:
  explicit ChartException(const std::string& message) : Exception(message) {}
};

}  // namespace kel
