/*
 * Keeps the process's type records in one registry, found by C++ type or by data name. Add takes
 * ownership of a record and enters it in both maps, and the lookups return null when nothing
 * matches.
 */
#include "platform/core/TypeRegistry.h"

#include <algorithm>
#include <map>

namespace platform {
namespace {
struct Registry {
  // Owns the records. The maps' plain pointers survive growth of this vector because each record
  // has its own allocation.
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::map<std::type_index, TypeInfo*> byType;
  std::map<std::string, TypeInfo*, std::less<>> byName;
};
Registry& Get() {
  static Registry r;
  return r;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  // Current names of all fields are tried before aliases, so a field's present name wins over
  // another field's former one.
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  for (const FieldInfo& f : fields) {
    if (std::find(f.aliases.begin(), f.aliases.end(), fieldName) != f.aliases.end()) return &f;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& m : methods) {
    if (m.name == methodName) return &m;
  }
  return nullptr;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  Registry& r = Get();
  TypeInfo& ref = *info;
  r.byType[ref.type] = &ref;
  r.byName[ref.name] = &ref;
  r.types.push_back(std::move(info));
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
  const Registry& r = Get();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  const Registry& r = Get();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
  std::vector<const TypeInfo*> out;
  for (const auto& t : Get().types) out.push_back(t.get());
  return out;
}

}  // namespace platform
