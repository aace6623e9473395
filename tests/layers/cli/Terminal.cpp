// Breaks the layers: only the platform services include the operating
// system's headers.
#include <unistd.h>

#include <cstdio>

#include "store/Conversion.h"
