/*
 * Finds linked objects by name, either through a table built afresh on each call or by scanning
 * the list.
 */
#include "core/assets/ResourceLinker.h"

Dictionary<std::string, Ref<Object>> ResourceLinker::LinkTable() const {
  Dictionary<std::string, Ref<Object>> table;
  for (const auto& object : LinkList) {
    // Add refuses a repeated key, so later namesakes are skipped.
    if (!table.Contains(object->Name)) table.Add(object->Name, object);
  }
  return table;
}

// Returns null when no object has the name.
Ref<Object> ResourceLinker::GetObjectByName(std::string_view name) const {
  for (const auto& object : LinkList) {
    if (object->Name == name) return object;
  }
  return nullptr;
}
