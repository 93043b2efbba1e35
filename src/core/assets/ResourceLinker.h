// A plain list of templates. The start-up keys wrecks, bollards, props and troops by the number after the
// first "_" of their names, as in "Wreck_2100101".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/assets/Asset.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Object.h"

class ResourceLinker : public Asset {
 public:
  std::vector<Ref<Object>> LinkList;

  // In all three, the first object of a name wins.
  Dictionary<std::string, Ref<Object>> LinkTable() const;
  Ref<Object> GetObjectByName(std::string_view name) const;

  // The entry of an object that carries no T is empty.
  template <class T>
  Dictionary<std::string, Ref<T>> LinkGenericTable() const {
    Dictionary<std::string, Ref<T>> table;
    for (const auto& [name, object] : LinkTable()) table.Add(name, object->template Get<T>());
    return table;
  }
};
