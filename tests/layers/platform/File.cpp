// Keeps to its layer: the platform services use the operating system.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/File.h"
