// Reading component records into live objects: properties through their
// descriptors, extra entries through DefineProperties, children through the
// class registry, references by name once the whole root is read.
#include <cstring>
#include <vector>

#include "persist/ClassRegistry.h"
#include "persist/Collection.h"
#include "persist/Component.h"
#include "persist/Descriptors.h"
#include "persist/Exceptions.h"
#include "persist/IntegerIdents.h"
#include "persist/LoadContext.h"
#include "persist/NameCompare.h"
#include "persist/NestingGuard.h"
#include "persist/Reader.h"
#include "persist/ScopeRestore.h"
#include "persist/StreamMessages.h"
#include "persist/Unicode.h"

namespace kel {
namespace {

// Marked noreturn so the value readers below can call it as a bare statement and never fall
// through into a set call with a bad value.
[[noreturn]] void InvalidValue() {
  throw EReadError(kSInvalidProperty);
}

// Collects, in ownership order, the owned components styled csSubComponent; ReadComponent gives
// them the same loading and reading states as their owner and queues them for LoadFinished ahead
// of it.
std::vector<TComponent*> SubComponents(TComponent& component) {
  std::vector<TComponent*> subs;
  for (int i = 0; i < component.ComponentCount(); ++i) {
    TComponent* owned = component.Components(i);
    if (owned->ComponentStyle().Contains(csSubComponent)) subs.push_back(owned);
  }
  return subs;
}

// How messages name an object: a component by its name, anything else (or
// an unnamed component) by its class.
const std::u16string& ObjectName(const TPersistent& instance) {
  // The returned reference points into the instance itself, so it stays valid only while that
  // object lives.
  const auto* component = dynamic_cast<const TComponent*>(&instance);
  return component != nullptr && !component->Name().empty() ? component->Name()
                                                            : instance.ClassName();
}

// Assembles the four bytes little-endian into a signed value: bytes 0x10 0x00 0x00 0x00 give 16,
// while a set top bit gives a negative length, which DefineBinaryProperty refuses.
int32_t ReadLength(TReader& reader) {
  uint8_t bytes[4];
  reader.Read(bytes, 4);
  return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                              uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
}

}  // namespace

// Reads into a root that already exists: the prefix flags and child position are read only to get
// past them.
TComponent& TReader::ReadRootComponent(TComponent& root) {
  ReadSignature();
  TFilerFlags flags;
  int32_t childPos;
  ReadPrefix(flags, childPos);
  ReadStr();  // the root's class is not checked against the record
  ReadRootRecord(root);
  return root;
}

// The record's class must be registered, derive from TComponent and be constructible, or
// EClassNotFound names it. The root is made with no owner, and the returned pointer owns it.
std::unique_ptr<TComponent> TReader::ReadRootComponent() {
  ReadSignature();
  TFilerFlags flags;
  int32_t childPos;
  ReadPrefix(flags, childPos);
  const std::u16string className = ReadStr();
  const TClassInfo& rootClass = FindRegisteredClass(className);
  if (!rootClass.InheritsFrom(TComponent::StaticClassInfo()) ||
      rootClass.CreateComponent == nullptr) {
    throw EClassNotFound(ClassNotFoundText(className));
  }
  std::unique_ptr<TComponent> root(rootClass.CreateComponent(nullptr));
  try {
    ReadRootRecord(*root);
  } catch (...) {
    // The root is destroyed on the way out; nothing may point at it.
    FRoot = FLookupRoot = FOwner = FParent = nullptr;
    throw;
  }
  return root;
}

// The load context lives only for this call. FLoad points at it only while LoadState runs and is
// put back afterwards. The root is queued first, so it gets LoadFinished before every child
// ReadComponent queues after it. csReading is cleared before any LoadFinished, and references into
// other roots wait until every object has finished loading.
void TReader::ReadRootRecord(TComponent& root) {
  TLoadContext load(FindGlobalComponent);
  root.IncludeState(csLoading);
  root.IncludeState(csReading);
  root.SetName(load.MakeUniqueGlobalName(ReadStr()));
  FRoot = &root;
  FLookupRoot = &root;
  load.Loaded().push_back(&root);
  {
    TScopeRestore<TLoadContext*> keepLoad(FLoad);
    FLoad = &load;
    FOwner = &root;
    root.LoadState(*this);
  }
  root.ExcludeState(csReading);
  for (TComponent* component : load.Loaded()) component->LoadFinished();
  ResolveCrossRootFixups(load);
}

// Retries cross-root resolution for as long as the error route accepts each failure, and rethrows
// the first one it refuses. Whatever is still unresolved afterwards is reported as dropped under
// its "Root.Name" text.
void TReader::ResolveCrossRootFixups(TLoadContext& load) {
  for (;;) {
    try {
      load.ResolveCrossRootReferences();
      break;
    } catch (const Exception& e) {
      if (!SkipAfterError(e.Message(), e.Message())) throw;
    }
  }
  for (const TPropFixup& fixup : load.TakeCrossRootReferences()) {
    ReportDropped(ErrorReadingText(ObjectName(*fixup.FInstance), fixup.FPropInfo->Name,
                                   UnresolvedReferenceText(fixup.FRootName + u"." + fixup.FName)));
  }
}

void TReader::ReadComponentBody(TComponent& component) {
  // The guard throws once component records nest deeper than FComponentDepth allows.
  const TNestingGuard guard(FComponentDepth, [] { throw EReadError(kSNestingTooDeep); });
  // Only the outermost body owns the fixup list; nested bodies add to the same one. The destructor
  // below frees it on normal exit and on a throw alike.
  const bool outermost = FFixups == nullptr;
  if (outermost) FFixups = std::make_unique<TFixupList>();
  struct TDropFixups {
    TReader& Reader;
    bool Outermost;
    ~TDropFixups() {
      if (Outermost) Reader.FFixups.reset();
    }
  } dropFixups{*this, outermost};

  while (!EndOfList()) ReadPropertyEntry(component);
  ReadListEnd();
  {
    TScopeRestore<TComponent*> keepParent(FParent);
    TScopeRestore<TComponent*> keepOwner(FOwner);
    FParent = component.ChildParent();
    FOwner = component.ChildOwner();
    // Children whose component names no child owner are owned by the root.
    if (FOwner == nullptr) FOwner = FRoot;
    while (!EndOfList()) ReadComponent(nullptr);
    ReadListEnd();
  }
  // Local references are resolved only after the outermost body, so that a reference to a sibling
  // read later still finds its target.
  if (outermost) ResolveLocalFixups();
}

// Passing null creates the child from its class name; passing an object reads the record into it.
// A failure while creating or naming skips the whole record and is offered to the error route,
// returning null when it is accepted. A failure while loading state is never offered: a created
// object is freed and the error rethrown.
TComponent* TReader::ReadComponent(TComponent* component) {
  TFilerFlags flags;
  int32_t childPos;
  ReadPrefix(flags, childPos);
  const std::u16string className = ReadStr();
  const std::u16string name = ReadStr();
  TScopeRestore<TComponent*> keepParent(FParent);
  TScopeRestore<TComponent*> keepLookupRoot(FLookupRoot);

  TComponent* result = component;
  const bool created = component == nullptr;
  std::vector<TComponent*> subs;
  try {
    if (created) {
      result = CreateChild(className);
      result->IncludeState(csLoading);
    }
    subs = SubComponents(*result);
    result->IncludeState(csLoading);
    for (TComponent* sub : subs) sub->IncludeState(csLoading);
    result->SetParentComponent(FParent);
    NameComponent(*result, name);
  } catch (const Exception& e) {
    // CreateChild can throw before result is assigned, leaving it null.
    if (created && result != nullptr) FreeComponent(result);
    SkipComponentRecord(false);
    if (SkipAfterError(e.Message(), SkippedRecordText(name, e.Message()))) return nullptr;
    throw;
  }

  try {
    result->IncludeState(csReading);
    for (TComponent* sub : subs) sub->IncludeState(csReading);
    result->LoadState(*this);
    result->ExcludeState(csReading);
    for (TComponent* sub : subs) sub->ExcludeState(csReading);
  } catch (...) {
    if (created) {
      FreeComponent(result);
    } else {
      result->ExcludeState(csReading);
    }
    throw;
  }

  // Sub-components are queued before their owner, so they receive LoadFinished first.
  if (FLoad != nullptr) {
    std::vector<TComponent*>& loaded = FLoad->Loaded();
    loaded.insert(loaded.end(), subs.begin(), subs.end());
    loaded.push_back(result);
  }
  return result;
}

// The hook may replace or supply the class GetClass found; whatever results must still derive from
// TComponent.
const TClassInfo& TReader::ResolveComponentClass(const std::u16string& className) {
  const TClassInfo* componentClass = GetClass(className);
  if (OnFindComponentClass) OnFindComponentClass(*this, className, componentClass);
  if (componentClass == nullptr || !componentClass->InheritsFrom(TComponent::StaticClassInfo())) {
    throw EClassNotFound(ClassNotFoundText(className));
  }
  return *componentClass;
}

TComponent* TReader::CreateChild(const std::u16string& className) {
  const TClassInfo& componentClass = ResolveComponentClass(className);
  TComponent* component = nullptr;
  // An instance supplied by the hook is used as it is, even for a class that has no constructor.
  if (OnCreateComponent) OnCreateComponent(*this, componentClass, component);
  if (component != nullptr) return component;
  // An abstract class cannot be read: there is nothing to construct.
  if (componentClass.CreateComponent == nullptr) {
    throw EClassNotFound(ClassNotFoundText(className));
  }
  return componentClass.CreateComponent(FOwner);
}

void TReader::ReadPropertyEntry(TPersistent& instance) {
  const std::u16string path = ReadStr();
  // Marks where the value starts, so that a skipped error can jump past the whole value.
  const int64_t valueStart = Position();
  // An entry read from inside a definer's read procedure (a nested item list)
  // must not leave the definer's errors routable once it is done.
  TScopeRestore<bool> keepCanHandle(FCanHandleExcepts);
  FCanHandleExcepts = true;
  try {
    ReadPropertyPath(instance, path);
  } catch (const Exception& e) {
    EReadError wrapped(ErrorReadingText(ObjectName(instance), path, e.Message()));
    // A definer's read procedure leaves FCanHandleExcepts false when it throws, so such an error
    // is wrapped and rethrown rather than offered to the error route.
    if (FCanHandleExcepts && SkipAfterError(wrapped.Message(), wrapped.Message())) {
      // Whatever part of the value the error left unread (all of it, or all
      // but its tag), reading goes on after the whole value, so that no
      // later entry or child is lost.
      SkipValueFrom(valueStart);
      return;
    }
    throw wrapped;
  }
}

// Walks a dotted path through class properties that have getters. For "Font.Size" it reads "Font"
// as a sub-object, then reads "Size" into it. An intermediate segment that is not a published
// property hands the full path to the current object's definer, while an unknown last segment
// hands over only that last name.
void TReader::ReadPropertyPath(TPersistent& instance, const std::u16string& path) {
  TPersistent* current = &instance;
  size_t start = 0;
  for (size_t dot = path.find(u'.'); dot != std::u16string::npos;
       start = dot + 1, dot = path.find(u'.', start)) {
    const std::u16string_view segment(path.data() + start, dot - start);
    const TPropInfo* prop = GetPropInfo(current->ClassInfo(), segment);
    if (prop == nullptr) {
      HandOverToDefiner(*current, path);
      return;
    }
    TPersistent* next =
        prop->Kind() == tkClass && prop->HasGetProc() ? GetObjectProp(*current, *prop) : nullptr;
    if (next == nullptr) throw EReadError("Invalid property path");
    current = next;
  }
  const std::u16string_view name = std::u16string_view(path).substr(start);
  if (const TPropInfo* prop = GetPropInfo(current->ClassInfo(), name)) {
    ReadPropertyValue(*current, *prop);
  } else {
    HandOverToDefiner(*current, std::u16string(name));
  }
}

// FPropName is the pending entry name; a matching DefineProperty or DefineBinaryProperty clears it
// once it reads the value. A name still pending afterwards means no definer claimed the entry.
// FCanHandleExcepts is set back to true only when DefineProperties returns normally.
void TReader::HandOverToDefiner(TPersistent& instance, const std::u16string& name) {
  FPropName = name;
  // Errors inside a definer's read procedure are not offered to the error
  // route: the definer may have consumed any part of the value.
  FCanHandleExcepts = false;
  instance.DefineProperties(*this);
  FCanHandleExcepts = true;
  if (!FPropName.empty()) {
    throw EReadError("Property " + Utf16ToUtf8(FPropName) + " does not exist");
  }
}

void TReader::ReadPropertyValue(TPersistent& instance, const TPropInfo& prop) {
  // A property with no setter is accepted only when its getter yields a sub-component.
  if (!prop.HasSetProc()) {
    auto* held = prop.Kind() == tkClass && prop.HasGetProc()
                     ? dynamic_cast<TComponent*>(GetObjectProp(instance, prop))
                     : nullptr;
    if (held == nullptr || !held->ComponentStyle().Contains(csSubComponent)) {
      throw EReadError("Property is read-only");
    }
  }
  const TTypeInfo& type = *prop.PropType;
  switch (prop.Kind()) {
    case tkInteger:
      // An integer stored as an identifier is mapped through the type's identifier table; an
      // unknown identifier, or a type without a table, is an invalid value.
      if (NextValue() == vaIdent) {
        const std::u16string ident = ReadIdent();
        const TIdentToInt toInt = FindIdentToInt(type);
        const std::optional<int32_t> value = toInt ? toInt(ident) : std::nullopt;
        if (!value) InvalidValue();
        SetOrdProp(instance, prop, *value);
      } else {
        SetOrdProp(instance, prop, ReadInteger());
      }
      break;
    case tkChar:
    case tkWChar:
      SetOrdProp(instance, prop, ReadChar());
      break;
    case tkEnumeration: {
      // GetEnumValue gives a negative ordinal for a name the type does not have.
      const int ordinal = GetEnumValue(type, ReadIdent());
      if (ordinal < 0) InvalidValue();
      SetOrdProp(instance, prop, ordinal);
      break;
    }
    case tkFloat:
      SetFloatProp(instance, prop, ReadFloat());
      break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      SetStrProp(instance, prop, ReadString());
      break;
    case tkSet:
      SetOrdProp(instance, prop, ReadSetValue(GetSetElementNames(type)));
      break;
    case tkClass: {
      const TValueType next = NextValue();
      // Nil clears the property. A collection is read into the collection object the property
      // already holds. Anything else is a component name, queued as a fixup against the current
      // root and set later by ResolveLocalFixups.
      if (next == vaNil) {
        ReadValue();
        SetObjectProp(instance, prop, nullptr);
      } else if (next == vaCollection) {
        auto* collection = dynamic_cast<TCollection*>(GetObjectProp(instance, prop));
        if (collection == nullptr) InvalidValue();
        ReadValue();
        ReadCollection(*collection);
      } else {
        const std::u16string name = ReadIdent();
        // Without a root there is nothing to resolve the name against.
        if (FFixups == nullptr || FRoot == nullptr) InvalidValue();
        FFixups->Add({&instance, FRoot, &prop, {}, name});
      }
      break;
    }
    case tkMethod:
      if (NextValue() == vaNil) {
        ReadValue();
        SetMethodProp(instance, prop, {});
      } else {
        // LookupMethod throws unless the address is found or the hook clears the error; if the
        // hook clears it with no address, the property keeps its value.
        const std::u16string name = ReadIdent();
        if (FRoot == nullptr) InvalidValue();
        if (void* address = LookupMethod(FRoot, name)) {
          SetMethodProp(instance, prop, {address, FRoot});
        }
      }
      break;
    case tkInt64:
      SetInt64Prop(instance, prop, ReadInt64());
      break;
    default:
      break;
  }
}

void TReader::ReadCollection(TCollection& collection) {
  // The destructor pairs EndUpdate with BeginUpdate even when an item fails to read.
  collection.BeginUpdate();
  struct TEndUpdate {
    TCollection& Collection;
    ~TEndUpdate() { Collection.EndUpdate(); }
  } endUpdate{collection};
  // References read into the items about to be destroyed go with them.
  if (!EndOfList()) collection.Clear();
  while (!EndOfList()) {
    const TValueType next = NextValue();
    // An item may carry a leading integer; it is read only to get past it.
    if (next == vaInt8 || next == vaInt16 || next == vaInt32) ReadInteger();
    TCollectionItem* item = collection.Add();
    ReadListBegin();
    while (!EndOfList()) ReadPropertyEntry(*item);
    ReadListEnd();
  }
  ReadListEnd();
}

void TReader::DefineProperty(std::u16string_view name,
                             const TReaderProc& readData,
                             const TWriterProc&,
                             bool) {
  // Acts only for the pending entry, matched case-insensitively in ASCII. Clearing FPropName
  // afterwards marks the entry as consumed, so that later definitions and HandOverToDefiner see it
  // as taken.
  if (!readData || FPropName.empty() || !SameTextAscii(name, FPropName)) return;
  readData(*this);
  FPropName.clear();
}

void TReader::DefineBinaryProperty(std::u16string_view name,
                                   const TStreamProc& readData,
                                   const TStreamProc&,
                                   bool) {
  if (!readData || FPropName.empty() || !SameTextAscii(name, FPropName)) return;
  if (NextValue() != vaBinary) {
    // Errors in the tag or length are made routable again, so ReadPropertyEntry can skip the value
    // from its start.
    FCanHandleExcepts = true;
    InvalidValue();
  }
  ReadValue();
  const int32_t size = ReadLength(*this);
  if (size < 0) {
    FCanHandleExcepts = true;
    InvalidValue();
  }
  // Room for the whole entry at once when the data hold it; otherwise the
  // memory grows as the bytes arrive, so that a length larger than the data
  // allocates no more than the data that is really there before the read
  // fails.
  FBinaryData.Clear();
  if (size <= BytesAvailable()) FBinaryData.Reserve(size);
  ReadInto(FBinaryData, size);
  FBinaryData.SetPosition(0);
  // Errors thrown by the caller's stream procedure are routable as well.
  FCanHandleExcepts = true;
  readData(FBinaryData);
  FPropName.clear();
}

// With no hook, or a hook that leaves handled false, the error propagates.
bool TReader::ReportError(const std::string& message) {
  bool handled = false;
  if (OnError) OnError(*this, message, handled);
  return handled;
}

void TReader::ReportDropped(const std::string& description) {
  if (OnDropped) OnDropped(*this, description);
}

// The message goes to OnError; only when it is accepted does OnDropped receive the description. A
// true result tells the caller to skip past the failed part.
bool TReader::SkipAfterError(const std::string& message, const std::string& description) {
  if (!ReportError(message)) return false;
  ReportDropped(description);
  return true;
}

// Without a root the address is null. The error flag starts as "not found", and the hook may
// supply an address, clear the flag, or both.
void* TReader::LookupMethod(TComponent* root, const std::u16string& name) {
  void* address = root != nullptr ? MethodAddress(root->ClassInfo(), name) : nullptr;
  bool error = address == nullptr;
  if (OnFindMethod) OnFindMethod(*this, name, address, error);
  if (error) InvalidValue();
  return address;
}

void TReader::NameComponent(TComponent& component, const std::u16string& name) {
  std::u16string newName = name;
  // The hook may rename the component before SetName applies the name.
  if (OnSetName) OnSetName(*this, component, newName);
  component.SetName(newName);
}

std::u16string TReader::MapReferenceName(const std::u16string& name) {
  std::u16string mapped = name;
  if (OnReferenceName) OnReferenceName(*this, mapped);
  return mapped;
}

// Each fixup name is first passed through OnReferenceName, then looked up under the instance's
// root, with OnFindComponentInstance as a fallback.
void TReader::ResolveLocalFixups() {
  for (TPropFixup& fixup : FFixups->Items()) {
    if (fixup.FInstance == nullptr) continue;  // its object was destroyed while reading
    const std::u16string name = MapReferenceName(fixup.FName);
    TComponent* component = FindComponentByPath(fixup.FInstanceRoot, name);
    if (component == nullptr && OnFindComponentInstance) {
      OnFindComponentInstance(*this, name, component);
    }
    // Dropping any earlier cross-root entry for the same instance and property makes the latest
    // reference win.
    if (FLoad != nullptr) FLoad->DropCrossRootReference(fixup.FInstance, fixup.FPropInfo);
    const std::u16string& objectName = ObjectName(*fixup.FInstance);
    const size_t dot = name.find(u'.');
    // For example, an unresolved "Other.Button1" waits for root "Other" under the name "Button1".
    if (component == nullptr && dot != std::u16string::npos) {
      // A path into another root waits for that root until the load ends.
      if (FLoad != nullptr) {
        FLoad->AddCrossRootReference({fixup.FInstance, fixup.FInstanceRoot, fixup.FPropInfo,
                                      name.substr(0, dot), name.substr(dot + 1)});
      } else {
        ReportDropped(
            ErrorReadingText(objectName, fixup.FPropInfo->Name, UnresolvedReferenceText(name)));
      }
      continue;
    }
    // A reference to a component of the wrong class is refused by the setter;
    // like other bad values it goes to the error route.
    try {
      SetObjectProp(*fixup.FInstance, *fixup.FPropInfo, component);
      // An unresolved plain name clears the property without an error, but
      // the reference it held is gone.
      if (component == nullptr) {
        ReportDropped(
            ErrorReadingText(objectName, fixup.FPropInfo->Name, UnresolvedReferenceText(name)));
      }
    } catch (const Exception& e) {
      const std::string description =
          ErrorReadingText(objectName, fixup.FPropInfo->Name, e.Message());
      if (!SkipAfterError(e.Message(), description)) throw;
    }
  }
}

// Splits the path at '.' or "->". Each segment is looked up among the current component's owned
// components, and a segment "Owner" that names no child stays on the current component.
// "Panel1.Button1" finds Panel1 under the root, then Button1 under Panel1. Any miss gives null,
// and so does an empty path.
TComponent* FindComponentByPath(TComponent* root, std::u16string_view path) {
  if (path.empty()) return nullptr;
  TComponent* current = root;
  size_t i = 0;
  while (current != nullptr && i < path.size()) {
    const size_t start = i;
    while (i < path.size() && path[i] != u'.' && path[i] != u'-') ++i;
    const std::u16string_view segment = path.substr(start, i - start);
    if (i < path.size() && path[i] == u'.') ++i;
    if (i < path.size() && path[i] == u'-') ++i;
    if (i < path.size() && path[i] == u'>') ++i;
    TComponent* found = current->FindComponent(segment);
    if (found == nullptr && SameTextAscii(segment, u"Owner")) found = current;
    current = found;
  }
  return current;
}

}  // namespace kel
