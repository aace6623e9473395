// Breaks the layers: the exports are below the store and may not include it.
#pragma once

#include "model/series/Series.h"
#include "store/Conversion.h"
#include "store/export/Format.h"
