// How the host reads this module's resources.

#include <strings.h>

#include <cstring>

#include "resources/directory.h"

namespace {

// A null `wanted` matches anything, so a caller can search by ID alone. Case is ignored.
bool Matches(const char* stored, const char* wanted) {
  return !wanted || strcasecmp(stored, wanted) == 0;
}

}  // namespace

KtzResource _localFindResource(void*, uint32_t id, const char* type, const char* name) {
  // The first match in directory order wins.
  for (const KtzResourceRec& record : quelvix::ResourceDirectory()) {
    if (record.id == id && Matches(record.type, type) && Matches(record.name, name)) return &record;
  }
  return nullptr;
}

uint32_t _localSizeOfResource(void*, KtzResource resource) { return resource->size; }

const char* _localLoadResource(void*, KtzResource resource) { return resource->dataObject; }

// The type must not be null and is compared with its case, unlike in the search above. A visitor
// that answers 0 stops the walk, which then answers 1.
int32_t _enumResourcesInType(void* module, const char* type, KtzResourceVisitor visit, void* data) {
  int32_t answer = 0;
  for (const KtzResourceRec& record : quelvix::ResourceDirectory()) {
    if (std::strcmp(record.type, type) != 0) continue;
    answer = visit(module, type, record.id, data);
    if (answer == 0) return 1;
  }
  return answer;
}
