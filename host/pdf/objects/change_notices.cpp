/*
 * Climbs from a changed object through the containers it was lent from to find out what the change
 * means, and notifies listeners if it concerns an attachment or a name tree. Objects in a store
 * without a document cause no notice.
 */
#include "host/pdf/objects/change_notices.h"

#include <string_view>

#include "host/core/atoms.h"
#include "host/core/notifications.h"

namespace plenavo {
namespace {

constexpr int kDeepestNameTree = 64;

bool IsUnderKey(const LentObject* object, std::string_view key) {
  return object && object->container && NameOfAtom(object->key) == key;
}

ZamObj HandleOf(const LentObject& object) { return object.store->Lend(object.object); }

}  // namespace

void AnnounceKeyChange(const LentObject& dict, HXAtom key) {
  const LentObject* fileSpec = &dict;
  if (IsUnderKey(&dict, "CI")) {
    fileSpec = dict.container;
  } else if (IsUnderKey(&dict, "Params") && IsUnderKey(dict.container->container, "EF")) {
    // The climb goes from Params to its stream, on to the EF dictionary, and from there to the
    // file specification.
    fileSpec = dict.container->container->container;
  }
  if (!dict.store->document || !fileSpec->object["EF"]) return;
  NotifyObjectChange(
      IsUnderKey(&dict, "CI") ? host::kAttachmentFieldChanged : host::kAttachmentChanged,
      HandleOf(*fileSpec), key);
}

void AnnounceNewElement(const LentObject& array, int index) {
  // Names and values alternate, so index 3 completes the pair at 2 and 3, while index 2 tells
  // nothing yet.
  const bool isValue = index % 2 == 1;
  if (!array.store->document || !isValue || !IsUnderKey(&array, "Names")) return;
  const LentObject* tree = array.container;
  // A kid's container is the Kids array, whose container is the parent node, so a level takes two
  // steps. The bound ends the climb if containers form a loop.
  for (int level = 0; level < kDeepestNameTree && IsUnderKey(tree->container, "Kids"); ++level) {
    tree = tree->container->container;
  }
  Notify(host::kNameTreeEntryAdded, HandleOf(*tree), array.store->Lend(array.object.At(index - 1)),
         array.store->Lend(array.object.At(index)));
}

}  // namespace plenavo
