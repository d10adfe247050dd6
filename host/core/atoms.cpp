#include "host/core/atoms.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/tables.h"

namespace plenavo {
namespace {

struct AtomTable {
  std::deque<std::string> names;  // A deque, so that the views below stay valid.
  std::unordered_map<std::string_view, HXAtom> atoms;
};

}  // namespace

HXAtom Intern(std::string_view name) {
  auto& [names, atoms] = Lasting<AtomTable>();
  if (const auto found = atoms.find(name); found != atoms.end()) return found->second;
  // Atom 0 stays unused, because records that are filled with zeros stand for no name by it.
  const size_t atom = names.size() + 1;
  if (atom == kNullAtom) Raise(kErrorOutOfMemory, "too many different names");
  return atoms[names.emplace_back(name)] = static_cast<HXAtom>(atom);
}

const char* NameOfAtom(HXAtom atom) {
  const auto& names = Lasting<AtomTable>().names;
  return atom >= 1 && atom <= names.size() ? names[atom - 1].c_str() : "";
}

void ProvideAtomCalls() {
  Provide(host::AtomFromName, [](const char* name) { return name ? Intern(name) : kNullAtom; });
  Provide(host::NameOfAtom, NameOfAtom);
}

}  // namespace plenavo
