// Writing live objects as component records: published properties through
// their descriptors, extra entries through DefineProperties, children through
// GetChildren.
#include <vector>

#include "persist/Collection.h"
#include "persist/Component.h"
#include "persist/Descriptors.h"
#include "persist/FreshEntries.h"
#include "persist/IntegerIdents.h"
#include "persist/ScopeRestore.h"
#include "persist/Writer.h"

namespace kel {
namespace {

// Accepts null, which counts as not a sub-component.
bool IsSubComponent(const TComponent* component) {
  return component != nullptr && component->ComponentStyle().Contains(csSubComponent);
}

// A read-only class property is still walked when it holds a sub-component.
bool HoldsSubComponent(TPersistent& instance, const TPropInfo& prop) {
  return prop.Kind() == tkClass &&
         IsSubComponent(dynamic_cast<TComponent*>(GetObjectProp(instance, prop)));
}

// Checks the owner chain upward starting from the component's owner, not from the component
// itself.
bool IsOwnedBy(const TComponent* component, const TComponent* owner) {
  for (const TComponent* c = component->Owner(); c != nullptr; c = c->Owner()) {
    if (c == owner) return true;
  }
  return false;
}

}  // namespace

// FLookupRoot is what reference names and method names are made relative to.
void TWriter::AssignRoot(TComponent* root) {
  FRoot = root;
  FLookupRoot = root;
}

void TWriter::WriteRootComponent(TComponent& root) {
  AssignRoot(&root);
  WriteSignature();
  WriteComponent(root);
}

void TWriter::WriteComponent(TComponent& component) {
  // The component and its owned sub-components carry csWriting while SaveState runs; the
  // destructor below clears the state even when writing throws.
  std::vector<TComponent*> writing{&component};
  for (const auto& owned : component.FComponents) {
    if (IsSubComponent(owned.get())) writing.push_back(owned.get());
  }
  for (TComponent* c : writing) c->IncludeState(csWriting);
  struct TClearWriting {
    std::vector<TComponent*>& Components;
    ~TClearWriting() {
      for (TComponent* c : Components) c->ExcludeState(csWriting);
    }
  } clearWriting{writing};
  component.SaveState(*this);
}

// Writes the same shape ReadComponentBody reads: class, name, the property entries and their end,
// then the children and their end. FRoot and FLookupRoot are restored after the children, so
// whatever a child's writing sets them to does not outlast it.
void TWriter::WriteComponentBody(TComponent& component) {
  WriteUTF8Str(component.ClassName());
  WriteUTF8Str(component.Name());
  WriteProperties(component);
  WriteListEnd();
  if (!FIgnoreChildren) {
    TScopeRestore<TComponent*> keepRoot(FRoot);
    TScopeRestore<TComponent*> keepLookupRoot(FLookupRoot);
    component.GetChildren([this](TComponent* child) { WriteComponent(*child); }, FRoot);
  }
  WriteListEnd();
}

void TWriter::WriteProperties(TPersistent& instance) {
  TScopeRestore<const TFreshEntries*> keepFreshEntries(FFreshEntries);
  TScopeRestore<const TPersistent*> keepEntriesOf(FEntriesOf);
  // Only an object written at the top of a value sets the object whose entries these are; a
  // sub-object keeps its owner's, and finds its own part through the path prefix, such as "Font.".
  // While recording, no fresh-object comparison is made.
  if (FPropPath.empty()) {
    FEntriesOf = &instance;
    FFreshEntries = FRecording == nullptr ? &FreshObjectEntries(instance.ClassInfo()) : nullptr;
  }
  // What a new object holds here, looked up once for all the properties.
  const TObjectEntries* freshHere =
      FFreshEntries != nullptr ? FFreshEntries->Under(FPropPath) : nullptr;
  // FEntriesOf equals FRecorded for the recorded object and its sub-objects alike, so their values
  // are noted as well.
  const bool recording = FRecording != nullptr && FEntriesOf == FRecorded;
  for (const TPropInfo* prop : ListPublishedProperties(instance.ClassInfo())) {
    // A null entry ends the property list.
    if (prop == nullptr) break;
    if (recording) RecordFreshValue(instance, *prop);
    const TPropValue* fresh = freshHere != nullptr ? freshHere->Find(*prop) : nullptr;
    // A value that a new object does not hold is written even when it is
    // the default: a remembered default gives way, a stored rule of the
    // property's own does not.
    if (fresh != nullptr && GetPropValue(instance, *prop) != *fresh) {
      if (prop->Stored.RemembersDefault || PropertyIsStored(instance, *prop)) {
        WritePropertyEntry(instance, *prop);
      }
    } else if (PropertyIsStored(instance, *prop) && !HasDefaultValue(instance, *prop)) {
      WritePropertyEntry(instance, *prop);
    }
  }
  // Extra entries come after the published ones and still carry the current path prefix through
  // WritePropertyName.
  instance.DefineProperties(*this);
}

// Writes the object's entries as usual while noting its non-default values into entries; the
// previous recording target is put back afterwards.
void TWriter::RecordEntries(TPersistent& object, TFreshEntries& entries) {
  TScopeRestore<TFreshEntries*> keepRecording(FRecording);
  TScopeRestore<const TPersistent*> keepRecorded(FRecorded);
  FRecording = &entries;
  FRecorded = &object;
  WriteProperties(object);
}

void TWriter::RecordFreshValue(TPersistent& instance, const TPropInfo& prop) {
  // Only plain values that can be both read and set are noted.
  if (prop.Kind() == tkClass || prop.Kind() == tkMethod || !prop.HasGetProc() ||
      !prop.HasSetProc()) {
    return;
  }
  const bool remembered = prop.Stored.RemembersDefault && PropertyIsStored(instance, prop);
  // A value is noted when it differs from the default, or when the property is stored and
  // remembers its default. It is keyed by its path, for example "Font.Size".
  if (remembered || !HasDefaultValue(instance, prop)) {
    FRecording->Add(prop, FPropPath + prop.Name, GetPropValue(instance, prop));
  }
}

void TWriter::WritePropertyEntry(TPersistent& instance, const TPropInfo& prop) {
  const TTypeInfo& type = *prop.PropType;
  switch (prop.Kind()) {
    case tkInteger: {
      const auto value = static_cast<int32_t>(GetOrdProp(instance, prop));
      // The name is written first; an integer the type can name goes out as an identifier,
      // otherwise as an integer.
      WritePropertyName(prop.Name);
      if (TIntToIdent toIdent = FindIntToIdent(type)) {
        if (auto ident = toIdent(value)) {
          WriteIdent(*ident);
          break;
        }
      }
      WriteInteger(value);
      break;
    }
    case tkChar:
    case tkWChar:
      WritePropertyName(prop.Name);
      WriteChar(static_cast<char16_t>(GetOrdProp(instance, prop)));
      break;
    case tkEnumeration:
      WritePropertyName(prop.Name);
      WriteIdent(GetEnumName(type, GetOrdProp(instance, prop)));
      break;
    case tkSet:
      WritePropertyName(prop.Name);
      WriteSetValue(GetSetElementNames(type), static_cast<uint32_t>(GetOrdProp(instance, prop)));
      break;
    case tkFloat:
      WritePropertyName(prop.Name);
      WriteFloat(GetFloatProp(instance, prop));
      break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      WritePropertyName(prop.Name);
      WriteString(GetStrProp(instance, prop));
      break;
    case tkInt64:
      WritePropertyName(prop.Name);
      WriteInteger(GetInt64Prop(instance, prop));
      break;
    case tkMethod:
      WritePropertyName(prop.Name);
      WriteIdent(LookupMethodName(GetMethodProp(instance, prop)));
      break;
    case tkClass: {
      // Not null here: a null value is default.
      TPersistent* value = GetObjectProp(instance, prop);
      auto* component = dynamic_cast<TComponent*>(value);
      // A plain object or a sub-component is written as its own entries under "Prop.". A
      // collection then also gets an entry of its own, with the path cleared so item entries carry
      // bare names. Any other component is written as a reference and omitted when it cannot be
      // named.
      if (component == nullptr || IsSubComponent(component)) {
        {
          TScopeRestore<std::u16string> keepPath(FPropPath);
          FPropPath += prop.Name;
          FPropPath += u'.';
          WriteProperties(*value);
        }
        if (auto* collection = dynamic_cast<TCollection*>(value)) {
          WritePropertyName(prop.Name);
          TScopeRestore<std::u16string> keepPath(FPropPath);
          FPropPath.clear();
          WriteCollection(*collection);
        }
      } else {
        const std::u16string reference = ComponentReferenceName(*component);
        if (!reference.empty()) {
          WritePropertyName(prop.Name);
          WriteIdent(reference);
        }
      }
      break;
    }
    default:
      break;
  }
}

// With FPropPath "Font." and name "Size", this writes "Font.Size".
void TWriter::WritePropertyName(std::u16string_view name) {
  std::u16string fullName = FPropPath;
  fullName += name;
  WriteUTF8Str(fullName);
}

// No index is written before an item; ReadCollection treats any it finds as optional.
void TWriter::WriteCollection(TCollection& collection) {
  WriteValueTag(vaCollection);
  for (int i = 0; i < collection.Count(); ++i) {
    WriteListBegin();
    WriteProperties(*collection.Items(i));
    WriteListEnd();
  }
  WriteListEnd();
}

bool TWriter::HasDefaultValue(TPersistent& instance, const TPropInfo& prop) {
  // A property with no getter, or a read-only one that holds no sub-component, counts as default
  // and is never written.
  if (!prop.HasGetProc()) return true;
  if (!prop.HasSetProc() && !HoldsSubComponent(instance, prop)) return true;
  const bool hasDefault = prop.Default != kNoDefault;
  switch (prop.Kind()) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkSet:
      return hasDefault && static_cast<int32_t>(GetOrdProp(instance, prop)) == prop.Default;
    case tkFloat:
      // A float or string default holds only when the property declares some default and the value
      // is zero or empty.
      return hasDefault && GetFloatProp(instance, prop) == 0;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
      return hasDefault && GetStrProp(instance, prop).empty();
    case tkInt64:
      return hasDefault && GetInt64Prop(instance, prop) == static_cast<int64_t>(prop.Default);
    case tkClass: {
      TPersistent* value = GetObjectProp(instance, prop);
      if (value == nullptr) return true;
      auto* component = dynamic_cast<TComponent*>(value);
      // A null value, or an unnamed component that is not a sub-component, is default, since no
      // reference to it could be written. Objects that are not components never are.
      return component != nullptr && !IsSubComponent(component) && component->Name().empty();
    }
    case tkMethod: {
      const TMethod method = GetMethodProp(instance, prop);
      return !method.Assigned() || LookupMethodName(method).empty();
    }
    default:
      return true;
  }
}

// With Form1 as lookup root: a component Form1 owns gives "Button1", and Form1 itself gives
// "Owner". A component under Panel1, which Form1 owns, gives "Panel1.Button1", and one owned by a
// root outside Form1 gives "Form2.Button1". A named component whose owner is missing or unnamed
// gives "Button1.Owner", and an unnamed one gives empty.
std::u16string TWriter::ComponentReferenceName(TComponent& component) const {
  TComponent* owner = component.Owner();
  if (owner == FLookupRoot) return component.Name();
  if (&component == FLookupRoot) return u"Owner";
  if (owner != nullptr && !owner->Name().empty() && !component.Name().empty()) {
    const std::u16string ownerName =
        IsOwnedBy(owner, FLookupRoot) ? ComponentReferenceName(*owner) : owner->Name();
    return ownerName + u"." + component.Name();
  }
  if (!component.Name().empty()) return component.Name() + u".Owner";
  return {};
}

// The hook gets the first say; an empty result falls back to the lookup root's class. An empty
// name makes HasDefaultValue treat the method as default.
std::u16string TWriter::LookupMethodName(const TMethod& method) {
  std::u16string name;
  if (OnFindMethodName) OnFindMethodName(*this, method, name);
  if (name.empty() && FLookupRoot != nullptr) {
    name = MethodName(FLookupRoot->ClassInfo(), method.Code);
  }
  return name;
}

void TWriter::DefineProperty(std::u16string_view name,
                             const TReaderProc&,
                             const TWriterProc& writeData,
                             bool hasData) {
  // Nothing is written when there is no data or no writer procedure.
  if (!hasData || !writeData) return;
  WritePropertyName(name);
  // Names inside the value (a collection's items) do not belong to the path.
  TScopeRestore<std::u16string> keepPath(FPropPath);
  FPropPath.clear();
  writeData(*this);
}

void TWriter::DefineBinaryProperty(std::u16string_view name,
                                   const TStreamProc&,
                                   const TStreamProc& writeData,
                                   bool hasData) {
  if (!hasData || !writeData) return;
  WritePropertyName(name);
  // The bytes are collected first so that their size is known before WriteBinary writes the tag,
  // the size and the data.
  FBinaryData.Clear();
  writeData(FBinaryData);
  WriteBinary(FBinaryData.Memory(), FBinaryData.Size());
}

}  // namespace kel
