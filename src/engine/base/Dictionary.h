// A map that is walked in insertion order and never invents an entry: reading a missing key throws.
#pragma once

#include <fmt/format.h>
#include <tsl/ordered_map.h>

#include <stdexcept>
#include <vector>

namespace engine {

template <class Key, class Value>
class Dictionary {
 public:
  Dictionary() = default;
  Dictionary(std::initializer_list<std::pair<Key, Value>> pairs) : map(pairs) {}

  // Throws when the key is there already.
  void Add(const Key& key, Value value) {
    if (!map.try_emplace(key, std::move(value)).second) fail("Repeated", key);
  }
  void Set(const Key& key, Value value) { map.insert_or_assign(key, std::move(value)); }
  bool Remove(const Key& key) { return map.erase(key) > 0; }
  void Clear() { map.clear(); }

  // References and pointers last until the next entry is added or removed.
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
  const Value& At(const Key& key) const {
    const Value* value = Find(key);
    if (!value) fail("Missing", key);
    return *value;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
  }
  bool Contains(const Key& key) const { return map.contains(key); }
  int Count() const { return static_cast<int>(map.size()); }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& pair : map) keys.push_back(pair.first);
    return keys;
  }

  // Walking gives read-only pairs; change a value through At().
  auto begin() const { return map.begin(); }
  auto end() const { return map.end(); }

 private:
  [[noreturn]] static void fail(const char* what, const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      throw std::out_of_range(fmt::format("{} key {}", what, static_cast<int>(key)));
    } else if constexpr (std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string>) {
      throw std::out_of_range(fmt::format("{} key {}", what, key));
    } else {
      throw std::out_of_range(fmt::format("{} key", what));
    }
  }

  using Pair = std::pair<Key, Value>;
  tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<Pair>, std::vector<Pair>>
      map;
};

}  // namespace engine

using engine::Dictionary;
