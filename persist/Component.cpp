/*
 * Implements ownership for TComponent. An owner holds its components as unique_ptrs, sets each
 * one's FOwner back-pointer, calls Notification on each insert and remove, and destroys them
 * last-first when it goes. Look-up by name uses a hash index that is built on the first
 * FindComponent. IndexAdd and IndexRemove then keep that index current on every insert, remove and
 * rename. Renames are checked to be identifiers and to be unique among the owner's components. The
 * file also declares the streamed Name, Tag and design Left/Top properties, and it supplies empty
 * default persistence hooks.
 */
#include "persist/Component.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "persist/ClassDeclaration.h"
#include "persist/Exceptions.h"
#include "persist/NameCompare.h"
#include "persist/Reader.h"
#include "persist/Unicode.h"
#include "persist/Writer.h"

namespace kel {

// Tag names its default 0, as every ordinal property must say Default or NoDefault. Name is marked
// as not stored.
KEL_PROPERTIES(TComponent,
               Property(u"Name", &TComponent::Name, &TComponent::SetName).Stored(false),
               Property(u"Tag", &TComponent::Tag, &TComponent::SetTag).Default(0))

bool IsValidIdentifier(std::u16string_view name) {
  const auto length = static_cast<int32_t>(name.size());
  // U16_NEXT advances i by one or two code units, so a surrogate pair is tested as one code point.
  // Example: "_a1" passes, but "1a" fails because a digit may not come first. The empty name
  // passes.
  for (int32_t i = 0; i < length;) {
    const bool first = i == 0;
    UChar32 c;
    U16_NEXT(name.data(), i, length, c);
    const bool valid = c == u'_' || u_isalpha(c) || (!first && u_isdigit(c));
    if (!valid) return false;
  }
  return true;
}

TComponent::TComponent(TComponent* owner) {
  if (owner != nullptr) owner->Insert(this);
}

TComponent::~TComponent() {
  // Remove skips Notification while this flag is set.
  FComponentState.Include(csDestroying);
  DestroyComponents();
  // The children are already gone at this point. Remove releases this object's unique_ptr in the
  // owner, so the owner never deletes it a second time.
  if (FOwner != nullptr) FOwner->Remove(this);
}

void FreeComponent(TComponent* component) {
  if (component == nullptr) return;
  if (TComponent* owner = component->Owner()) {
    // RemoveComponent takes the component out of the list and the index, and reset then deletes
    // it.
    owner->RemoveComponent(component).reset();
  } else {
    delete component;
  }
}

void FreeListedComponents(const std::function<TComponent*()>& last,
                          const std::function<void(TComponent*)>& detach) {
  // The loop ends only when last returns null, so detach must take the component out of the list
  // each time or the same one comes back.
  while (TComponent* component = last()) {
    detach(component);
    FreeComponent(component);
  }
}

void TComponent::DestroyComponents() {
  // The index is dropped first because the loop below empties the vector without calling
  // IndexRemove.
  FNameIndex.reset();
  while (!FComponents.empty()) {
    // The child is moved out and popped first. Its FOwner is cleared before its destructor runs at
    // the end of the iteration, so that destructor does not call Remove on this owner. The child
    // is still alive when Notification sees it.
    std::unique_ptr<TComponent> last = std::move(FComponents.back());
    FComponents.pop_back();
    last->FOwner = nullptr;
    Notification(last.get(), opRemove);
  }
}

TComponent* TComponent::FindComponent(std::u16string_view name) const {
  // Empty names are never indexed, so an empty name can never match.
  if (name.empty() || FComponents.empty()) return nullptr;
  if (!FNameIndex) {
    // The index is built lazily from all current components; it is mutable, so a const look-up can
    // build it.
    FNameIndex = std::make_unique<TComponentNameIndex>();
    for (const auto& component : FComponents) IndexAdd(component.get());
  }
  return FNameIndex->Find(name);
}

void TComponent::InsertComponent(std::unique_ptr<TComponent> component) {
  if (component->FOwner != nullptr) {
    throw EComponentError("Component " + Utf16ToUtf8(component->FName) + " already has an owner");
  }
  Insert(component.release());
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  // Returns null for a null component and for a component this object does not own.
  if (component == nullptr || component->FOwner != this) return nullptr;
  return std::unique_ptr<TComponent>(Remove(component));
}

void TComponent::Insert(TComponent* component) {
  FComponents.emplace_back(component);
  component->FOwner = this;
  IndexAdd(component);
  Notification(component, opInsert);
}

TComponent* TComponent::Remove(TComponent* component) {
  // Searching from the back: the component removed is usually the newest.
  const auto found = std::find_if(FComponents.rbegin(), FComponents.rend(),
                                  [&](const auto& owned) { return owned.get() == component; });
  if (found == FComponents.rend()) return nullptr;
  // Notification runs while the component is still listed and indexed.
  if (!FComponentState.Contains(csDestroying)) Notification(component, opRemove);
  IndexRemove(component, component->FName);
  // The pointer is released before erase, so erasing does not delete the component; the caller now
  // owns it.
  found->release();
  // std::next(found).base() is the forward iterator to the same element that the reverse iterator
  // points at.
  FComponents.erase(std::next(found).base());
  component->FOwner = nullptr;
  return component;
}

void TComponent::IndexAdd(TComponent* component) const {
  // Unnamed components stay out of the index. Before the first look-up there is no index, so this
  // does nothing.
  if (FNameIndex && !component->FName.empty()) FNameIndex->Add(component);
}

void TComponent::IndexRemove(TComponent* component, const std::u16string& name) const {
  // The name is passed in separately so that a rename can unindex under the old name before FName
  // changes.
  if (FNameIndex && !name.empty()) FNameIndex->Remove(component, name);
}

void TComponent::SetSubComponent(bool isSubComponent) {
  if (isSubComponent) {
    FComponentStyle.Include(csSubComponent);
  } else {
    FComponentStyle.Exclude(csSubComponent);
  }
}

void TComponent::SetComponentName(const std::u16string& name) {
  // A change of ASCII case alone, such as "Button1" to "BUTTON1", goes on to the checks.
  // CheckRename lets it through because SameTextAscii matches the two names.
  if (name == FName) return;
  if (!name.empty() && !IsValidIdentifier(name)) {
    throw EComponentError("''" + Utf16ToUtf8(name) + "'' is not a valid component name");
  }
  if (FOwner != nullptr) {
    // An owned component is checked by its owner. An unowned one calls its own CheckRename with a
    // null component, which the base version accepts.
    FOwner->CheckRename(this, FName, name);
  } else {
    CheckRename(nullptr, FName, name);
  }
  // The component leaves the index under its old name and is added again under the new one.
  // Without this, FindComponent would still answer to the old name.
  if (FOwner != nullptr) FOwner->IndexRemove(this, FName);
  FName = name;
  if (FOwner != nullptr) FOwner->IndexAdd(this);
}

void TComponent::CheckRename(TComponent* component,
                             const std::u16string& currentName,
                             const std::u16string& newName) {
  if (component != nullptr && component->FOwner == this && !SameTextAscii(currentName, newName) &&
      FindComponent(newName) != nullptr) {
    throw EComponentError("A component named " + Utf16ToUtf8(newName) + " already exists");
  }
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // Design position: "Left" in the low half of FDesignInfo, "Top" in the high half.
  auto defineHalf = [&](std::u16string_view name, int shift) {
    // Example: FDesignInfo 0x00140032 gives Left 0x0032 (50) with shift 0, and Top 0x0014 (20)
    // with shift 16.
    const auto half = static_cast<uint16_t>(static_cast<uint32_t>(FDesignInfo) >> shift);
    filer.DefineProperty(
        name,
        [this, shift](TReader& reader) {
          // The read value is cut to 16 bits, so -1 becomes 0xFFFF. For shift 16, keep masks with
          // 0x0000FFFF, so Left survives while Top is replaced.
          const auto value = static_cast<uint32_t>(static_cast<uint16_t>(reader.ReadInteger()));
          const uint32_t keep = static_cast<uint32_t>(FDesignInfo) & ~(uint32_t{0xFFFF} << shift);
          FDesignInfo = static_cast<int32_t>(keep | (value << shift));
        },
        [half](TWriter& writer) { writer.WriteInteger(static_cast<int32_t>(half)); }, half != 0);
  };
  defineHalf(u"Left", 0);
  defineHalf(u"Top", 16);
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::SetChildPosition(TComponent*, int) {}

void TComponent::LoadState(TReader& reader) {
  reader.ReadComponentBody(*this);
}

void TComponent::SaveState(TWriter& writer) {
  writer.WriteComponentBody(*this);
}

void TComponent::LoadFinished() {
  // Only csLoading is cleared here.
  FComponentState.Exclude(csLoading);
}

}  // namespace kel
