// Breaks the layers: an area that has no row, whatever it includes.
#pragma once

#include "persist/Stream.h"
