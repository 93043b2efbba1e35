// How each kind of value stands in a save. A Read throws when the JSON does not fit the value.
#pragma once

#include <concepts>
#include <deque>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/BeastData.h"
#include "data/BossClear.h"
#include "data/EquipData.h"
#include "data/UserInventData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Json.h"

namespace save {

inline void Require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

Json Write(std::integral auto wholeOrFlag) { return wholeOrFlag; }
// A whole value has no fraction: 50, not 50.0.
Json Write(double number);
Json Write(float number);
Json Write(const std::string& text);
Json Write(DateTime time);
Json Write(const BeastDataPtr& beast);
Json Write(const EquipDataPtr& item);
Json Write(const UserInventData& invention);
Json Write(const BossClear& boss);

// Numbers are taken in any form that fits the value, also as text.
void Read(const Json& json, bool& flag);
void Read(const Json& json, int& number);
void Read(const Json& json, int64_t& number);
void Read(const Json& json, uint64_t& number);
void Read(const Json& json, double& number);
void Read(const Json& json, float& number);
void Read(const Json& json, std::string& text);
void Read(const Json& json, DateTime& time);
void Read(const Json& json, BeastDataPtr& beast);
void Read(const Json& json, EquipDataPtr& item);
void Read(const Json& json, UserInventData& invention);
void Read(const Json& json, BossClear& boss);

// A lane slot's beast has no lobby cell.
Json WriteSlots(const Dictionary<int, BeastDataPtr>& slots);
void Read(const Json& json, Dictionary<int, BeastDataPtr>& slots);

// Lists and queues

template <class T>
concept Sequence = std::same_as<T, std::vector<typename T::value_type>> ||
                   std::same_as<T, std::deque<typename T::value_type>>;

Json Write(const Sequence auto& items) {
  Json list = Json::array();
  for (const auto& item : items) list.push_back(Write(item));
  return list;
}

void Read(const Json& json, Sequence auto& items) {
  Require(json.is_array(), "a list was expected");
  items.clear();
  for (const Json& element : json) Read(element, items.emplace_back());
}

// Dictionaries

inline std::string MemberName(int id) { return std::to_string(id); }
std::string MemberName(engine::NamedEnum auto key) { return engine::EnumName(key); }
int ParseID(const std::string& memberName);

template <class Key, class Value>
Json Write(const Dictionary<Key, Value>& entries) {
  Json object = Json::object();
  for (const auto& [key, value] : entries) object[MemberName(key)] = Write(value);
  return object;
}

// By enumeration: every entry must be in the save.
template <engine::NamedEnum Key, class Value>
void Read(const Json& json, Dictionary<Key, Value>& entries) {
  for (Key key : entries.Keys()) Read(json.at(MemberName(key)), entries.At(key));
}

// By id: an entry that the save does not mention stays as it is.
template <std::integral Value>
void Read(const Json& json, Dictionary<int, Value>& entries) {
  Require(json.is_object(), "an object was expected");
  for (const auto& [name, member] : json.items()) {
    Value value{};
    Read(member, value);
    entries.Set(ParseID(name), value);
  }
}

// Mending: what a load that may refuse nothing makes of a member that breaks its rule.

// A rule that also knows the value nearest to one that breaks it.
template <class Test, class Nearer>
struct Rule {
  Test test;
  Nearer nearer;
  bool operator()(const auto& value) const { return test(value); }
  auto Nearest(auto value, const auto& fallback) const { return nearer(std::move(value), fallback); }
};

// The value itself when it keeps to the rule, else the nearest that does, else the fallback.
template <class T>
T Mended(const auto& isSound, T value, const T& fallback) {
  if (isSound(value)) return value;
  if constexpr (requires { isSound.Nearest(value, fallback); }) {
    return isSound.Nearest(std::move(value), fallback);
  } else {
    return fallback;
  }
}

// What a member is mended to when nothing of it can be used: the rule's choice, or else what the state holds
// before the load, which is a new player's.
template <class T>
T FallbackOf(const auto& isSound, T state) {
  if constexpr (requires {
                  { isSound.Fallback() } -> std::convertible_to<T>;
                }) {
    return isSound.Fallback();
  } else {
    return state;
  }
}

// Reads what can be read, and leaves the rest of `value` as it was: an element that does not read is left
// out, an entry keeps what it held.
template <class T>
void ReadWhatReads(const Json& json, T& value) {
  T read = value;
  try {
    Read(json, read);
    value = std::move(read);
  } catch (const std::exception&) {
    // The value stays as it was.
  }
}

void ReadWhatReads(const Json& json, Sequence auto& items) {
  if (!json.is_array()) return;
  items.clear();
  for (const Json& element : json) {
    typename std::remove_reference_t<decltype(items)>::value_type item{};
    try {
      Read(element, item);
      items.push_back(std::move(item));
    } catch (const std::exception&) {
      // Left out.
    }
  }
}

template <engine::NamedEnum Key, class Value>
void ReadWhatReads(const Json& json, Dictionary<Key, Value>& entries) {
  if (!json.is_object()) return;
  for (Key key : entries.Keys()) {
    if (const auto found = json.find(MemberName(key)); found != json.end())
      ReadWhatReads(*found, entries.At(key));
  }
}

template <std::integral Value>
void ReadWhatReads(const Json& json, Dictionary<int, Value>& entries) {
  if (!json.is_object()) return;
  for (const auto& [name, member] : json.items()) {
    try {
      Value value{};
      Read(member, value);
      entries.Set(ParseID(name), value);
    } catch (const std::exception&) {
      // Left as it was.
    }
  }
}

void ReadWhatReads(const Json& json, Dictionary<int, BeastDataPtr>& slots);

}  // namespace save
