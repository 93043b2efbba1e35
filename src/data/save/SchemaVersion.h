// A version of the save as a list of members, so that each is declared once for both directions.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "data/save/SaveKeys.h"
#include "data/save/SaveSchema.h"
#include "data/save/SaveValues.h"

class SchemaVersion : public ISaveLoadByVersion {
 public:
  void Save(Json& wholeSaveData) const override;
  void Load(const Json& wholeLoadData, StagedLoad& load) const override;

 protected:
  struct Member {
    eDataKey key;
    std::function<Json()> write;
    // Reads and checks the value, and answers with the store that puts it into the player's state.
    std::function<Action(const Json&)> read;
    // What happens when a save lacks the member. Without it such a save is damaged.
    Action whenAbsent;
    // When nothing better can be had: the store of what can be read of the member (none when it is missing),
    // brought within its rule.
    std::function<Action(const Json*)> mend;
  };

  // The rule for a field that may hold anything.
  static constexpr auto kAnyValue = [](const auto&) { return true; };

  // A member that `get` and `set` connect with the state. Reading starts from a copy of what `get` gives,
  // which is what a save that lacks the member, or breaks its rule, is mended to.
  Member& Property(eDataKey key, auto get, auto set, auto isSound) {
    auto read = [=](const Json& json) -> Action {
      auto value = get();
      save::Read(json, value);
      save::Require(isSound(value), "it lies outside the game's tables");
      return [=] { set(value); };
    };
    auto mend = [=](const Json* json) -> Action {
      const auto fallback = save::Mended(isSound, save::FallbackOf(isSound, get()), get());
      auto value = fallback;
      if (json) save::ReadWhatReads(*json, value);
      value = save::Mended(isSound, std::move(value), fallback);
      return [=] { set(isSound(value) ? value : fallback); };
    };
    return members.emplace_back(Member{key, [=] { return save::Write(get()); }, read, {}, mend});
  }

  template <class T, class Rule = decltype(kAnyValue)>
  Member& Required(eDataKey key, T& field, Rule isSound = {}) {
    return Property(key, [&field] { return field; }, [&field](const T& value) { field = value; }, isSound);
  }

  // When absent, the field stays as it is.
  template <class T, class Rule = decltype(kAnyValue)>
  Member& Optional(eDataKey key, T& field, Rule isSound = {}) {
    Member& member = Required(key, field, isSound);
    member.whenAbsent = [] {};
    return member;
  }

  template <class T, class Rule = decltype(kAnyValue)>
  void Defaulted(eDataKey key, T& field, std::type_identity_t<T> fallback, Rule isSound = {}) {
    Required(key, field, isSound).whenAbsent = [&field, fallback] { field = fallback; };
  }

 private:
  std::vector<Member> members;
};
