// Keeps to its layer: the store builds on its exports.
#pragma once

#include "store/export/Export.h"
