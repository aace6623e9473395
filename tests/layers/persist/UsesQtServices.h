// Breaks the layers: platform/ is below persist/, but platform/qt/ is not.
#pragma once

#include "platform/File.h"
#include "platform/qt/Window.h"
