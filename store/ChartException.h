// The chart store's messages of the chart subsystem's exception.
#pragma once

#include <string>

#include "model/base/ChartException.h"

namespace kel {

// "Empty *.kel file": a chart is loaded from an empty stream.
const std::string& EmptyChartFileMessage();
// "Wrong *.kel file format": a stream in neither chart form.
const std::string& WrongChartFileFormatMessage();
// "Invalid Chart in *.kel file": a load is asked for without a chart.
const std::string& InvalidChartMessage();

}  // namespace kel
