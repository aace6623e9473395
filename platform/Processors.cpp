#include "platform/Processors.h"

#include <dirent.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <limits>
#include <thread>

namespace kel {
namespace {

// The files the process holds open, or nothing when they cannot be listed.
size_t OpenFileCount() {
  DIR* listing = ::opendir("/proc/self/fd");
  if (!listing) return 0;
  size_t count = 0;
  while (const dirent* entry = ::readdir(listing)) count += entry->d_name[0] != '.';
  ::closedir(listing);
  // The listing's own handle is among them.
  return count > 0 ? count - 1 : 0;
}

}  // namespace

unsigned ProcessorsAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) {
    return std::max(1, CPU_COUNT(&set));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

size_t OpenFilesAvailable() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
    return std::numeric_limits<size_t>::max();
  const size_t open = OpenFileCount();
  return limit.rlim_cur > open ? static_cast<size_t>(limit.rlim_cur) - open : 0;
}

}  // namespace kel
