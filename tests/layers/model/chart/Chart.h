// Breaks the layers: the chart sits below the series and may not include them.
#pragma once

#include "model/axes/Axis.h"
#include "model/series/Series.h"
