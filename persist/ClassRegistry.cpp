/*
 * Keeps one process-wide table from class name to class descriptor, so that a class name read from
 * a stream can be turned back into its TClassInfo. Names are keyed by their ASCII upper-case form,
 * so look-ups ignore ASCII case. Registering a class also registers each ancestor that is not yet
 * present, up to TPersistent. Look-ups and listing take the lock shared; registering and
 * unregistering take it exclusively. TClassRegistration ties a group of registrations to an
 * object's lifetime.
 */
#include "persist/ClassRegistry.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "persist/Exceptions.h"
#include "persist/Persistent.h"
#include "persist/StreamMessages.h"
#include "persist/Unicode.h"

namespace kel {
namespace {

struct TRegistry {
  // Shared by look-ups, so that loads on different threads do not wait for
  // each other; registering takes it alone.
  std::shared_mutex Lock;
  // Keyed by the ASCII upper-case name.
  std::unordered_map<std::u16string, const TClassInfo*> Classes;
};

TRegistry& Registry() {
  // A function-local static is built on the first call, and its initialisation is thread-safe in
  // C++11 and later.
  static TRegistry registry;
  return registry;
}

}  // namespace

void RegisterClass(const TClassInfo& info) {
  auto& registry = Registry();
  std::lock_guard guard(registry.Lock);
  // Collect first, so that a clash anywhere up the chain registers nothing.
  std::vector<const TClassInfo*> pending;
  // Example: TButton is registered with parent TComponent, and TComponent is already in the table
  // under the same descriptor. The loop queues TButton, finds TComponent, and stops, so only
  // TButton is added.
  for (const TClassInfo* c = &info; c != nullptr; c = c->ParentInfo) {
    const auto found = registry.Classes.find(AsciiUpperCase(c->ClassName));
    if (found != registry.Classes.end()) {
      // The same descriptor means this class and everything above it is already in, so the walk
      // stops. A different descriptor under the same name raises before anything has been added.
      if (found->second != c) {
        throw EFilerError("A class named " + Utf16ToUtf8(c->ClassName) + " already exists");
      }
      break;
    }
    pending.push_back(c);
    // The walk stops at TPersistent, so no class above it is ever registered.
    if (c == &TPersistent::StaticClassInfo()) break;
  }
  for (const TClassInfo* c : pending) registry.Classes.emplace(AsciiUpperCase(c->ClassName), c);
}

void RegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* info : classes) RegisterClass(*info);
}

void UnRegisterClass(const TClassInfo& info) {
  auto& registry = Registry();
  std::lock_guard guard(registry.Lock);
  const auto found = registry.Classes.find(AsciiUpperCase(info.ClassName));
  // An entry is erased only if it holds this very descriptor. This leaves alone a different class
  // that owns the name, and it leaves any ancestors in the table.
  if (found != registry.Classes.end() && found->second == &info) registry.Classes.erase(found);
}

void UnRegisterClasses(std::initializer_list<const TClassInfo*> classes) {
  for (const TClassInfo* info : classes) UnRegisterClass(*info);
}

const TClassInfo* GetClass(std::u16string_view name) {
  auto& registry = Registry();
  std::shared_lock guard(registry.Lock);
  const auto found = registry.Classes.find(AsciiUpperCase(name));
  return found == registry.Classes.end() ? nullptr : found->second;
}

const TClassInfo& FindRegisteredClass(std::u16string_view name) {
  const TClassInfo* info = GetClass(name);
  if (info == nullptr) throw EClassNotFound(ClassNotFoundText(name));
  return *info;
}

std::vector<const TClassInfo*> RegisteredClasses() {
  auto& registry = Registry();
  std::shared_lock guard(registry.Lock);
  std::vector<std::pair<std::u16string, const TClassInfo*>> named(registry.Classes.begin(),
                                                                  registry.Classes.end());
  // The pairs are sorted by upper-case name, so the order does not depend on hash order. Keys are
  // unique, so the pointers never decide the order.
  std::sort(named.begin(), named.end());
  std::vector<const TClassInfo*> classes;
  classes.reserve(named.size());
  for (const auto& entry : named) classes.push_back(entry.second);
  return classes;
}

TClassRegistration::TClassRegistration(std::initializer_list<const TClassInfo*> classes)
    : FClasses(classes) {
  size_t registered = 0;
  try {
    for (; registered < FClasses.size(); ++registered) RegisterClass(*FClasses[registered]);
  } catch (...) {
    while (registered > 0) UnRegisterClass(*FClasses[--registered]);
    throw;
  }
}

TClassRegistration::~TClassRegistration() {
  // Each listed class is unregistered; ancestors that were registered implicitly stay.
  for (const TClassInfo* info : FClasses) UnRegisterClass(*info);
}

}  // namespace kel
