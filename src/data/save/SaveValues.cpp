/*
 * Defines how single values and records look in a save, as pairs of Write and Read overloads.
 * Records are built from the simpler overloads, and the Member helper picks the matching Read by
 * the type asked for. Reading is strict: a missing member, a wrong kind or a number out of range
 * throws, and the caller decides what becomes of the save. Writing instead bends a figure that
 * JSON cannot hold into one that it can.
 */
#include "data/save/SaveValues.h"

#include <cmath>
#include <utility>

#include "data/PropertyIO.h"
#include "data/save/SaveKeys.h"
#include "engine/base/Math.h"
#include "engine/text/ParseJson.h"
#include "engine/text/Strings.h"

namespace save {
namespace {

// A double holds this power of two exactly, which it cannot do for the largest int64_t, one less.
constexpr double kTwoTo63 = 0x1p63;

// A text that spells a number counts as that number.
Json AsNumber(const Json& json) {
  // Any other kind becomes a null value, which fails the check below.
  Json number = json.is_string()   ? engine::ParseJson(json.get_ref<const std::string&>())
                : json.is_number() ? json
                                   : Json();
  Require(number.is_number(), "a number was expected");
  return number;
}

template <std::integral Whole>
Whole ReadWhole(const Json& json) {
  auto narrow = [](auto whole) {
    // Compares by value across signed and unsigned types, so -1 is refused for a uint64_t and does
    // not wrap round.
    Require(std::in_range<Whole>(whole), "a number is out of range");
    return static_cast<Whole>(whole);
  };

  const Json number = AsNumber(json);
  // Must come first: the library counts an unsigned number as an integer too, and one above the
  // int64_t range would turn negative in the next branch.
  if (number.is_number_unsigned()) return narrow(number.get<uint64_t>());
  if (number.is_number_integer()) return narrow(number.get<int64_t>());
  // A fraction is rounded, with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const double real = engine::RoundHalfEven(number.get<double>());
  // Casting a double that the target cannot hold is undefined, so the range is checked first.
  // Not-a-number fails both comparisons and is refused as well.
  Require(real >= -kTwoTo63 && real < 2 * kTwoTo63, "a number is out of range");
  // Split by sign because values from 2^63 up to 2^64 fit only the unsigned type.
  return real < 0 ? narrow(static_cast<int64_t>(real)) : narrow(static_cast<uint64_t>(real));
}

// JSON has no infinity and no not-a-number, and one stray figure must not spoil the whole save.
template <std::floating_point Real>
Real Finite(Real number) {
  constexpr Real kMax = std::numeric_limits<Real>::max();
  // Infinity becomes the largest finite value of its sign, and not-a-number becomes 0.
  return std::isnan(number) ? 0 : std::clamp(number, -kMax, kMax);
}

template <class T>
T Member(const Json& record, engine::NamedEnum auto key) {
  T value{};
  // Throws when the record lacks the member.
  Read(record.at(MemberName(key)), value);
  return value;
}

Json WriteWithoutCell(const BeastData& beast) {
  return {{MemberName(eBeast::Serial), beast.Serial},
          {MemberName(eBeast::ID), beast.ID},
          {MemberName(eBeast::IsLock), beast.IsLock},
          {MemberName(eBeast::Stamina), Write(beast.Stamina())}};
}

BeastDataPtr ReadWithoutCell(const Json& json) {
  // The constructor takes the ID before the serial, the reverse of the order in the written
  // record.
  return std::make_shared<BeastData>(Member<int>(json, eBeast::ID), Member<uint64_t>(json, eBeast::Serial),
                                     Member<bool>(json, eBeast::IsLock),
                                     Member<float>(json, eBeast::Stamina));
}

}  // namespace

Json Write(double number) {
  number = Finite(number);
  // A whole number loses its fraction part: 5.0 is written as 5, while 2.5 stays as it is. From
  // 2^63 on, as with 1e30, it stays a double, since the cast could not hold it.
  if (number == std::trunc(number) && std::abs(number) < kTwoTo63) return static_cast<int64_t>(number);
  return number;
}

// By way of its shortest text, so that 0.1 is not written as 0.10000000149011612.
Json Write(float number) { return Write(*engine::ParseNumber<double>(fmt::format("{}", Finite(number)))); }

Json Write(const std::string& text) { return text; }

Json Write(DateTime time) { return time.ToString(); }

Json Write(const BeastDataPtr& beast) {
  Json record = WriteWithoutCell(*beast);
  record[MemberName(eBeast::LobbyGridX)] = beast->GridX;
  record[MemberName(eBeast::LobbyGridY)] = beast->GridY;
  return record;
}

Json Write(const EquipDataPtr& item) {
  return {{MemberName(eEquip::ID), item->ID},
          {MemberName(eEquip::Level), item->Level},
          {MemberName(eEquip::Place), item->Place}};
}

Json Write(const UserInventData& invention) {
  return {{MemberName(eInventData::Type), engine::EnumName(invention.Type)},
          {MemberName(eInventData::Level), invention.Level},
          {MemberName(eInventData::LastLevelUpTime), Write(invention.LastLevelUpTime)}};
}

Json Write(const BossClear& boss) {
  return {{MemberName(eBossClear::Stage), boss.Stage}, {MemberName(eBossClear::IsClear), boss.IsClear}};
}

Json WriteSlots(const Dictionary<int, BeastDataPtr>& slots) {
  Json object = Json::object();
  // The slot number becomes the member's name, which ParseID turns back into a number.
  for (const auto& [slot, beast] : slots) object[MemberName(slot)] = WriteWithoutCell(*beast);
  return object;
}

void Read(const Json& json, bool& flag) { flag = json.get<bool>(); }

void Read(const Json& json, int& number) { number = ReadWhole<int>(json); }

// A number above the cap but within int64_t is lowered to the cap, and one beyond int64_t throws.
void Read(const Json& json, int64_t& number) { number = std::min(ReadWhole<int64_t>(json), kMaxLongValue); }

void Read(const Json& json, uint64_t& number) { number = ReadWhole<uint64_t>(json); }

void Read(const Json& json, double& number) { number = AsNumber(json).get<double>(); }

void Read(const Json& json, float& number) {
  number = AsNumber(json).get<float>();
  // A number such as 1e300 fits a double but turns infinite as a float.
  Require(std::isfinite(number), "a number is out of range");
}

void Read(const Json& json, std::string& text) { text = json.get<std::string>(); }

void Read(const Json& json, DateTime& time) {
  // Throws by itself when the value is not a text.
  const auto parsed = DateTime::Parse(json.get_ref<const std::string&>());
  Require(parsed.has_value(), "a date was expected");
  time = *parsed;
}

void Read(const Json& json, BeastDataPtr& beast) {
  beast = ReadWithoutCell(json);
  beast->SetGrid(Member<int>(json, eBeast::LobbyGridX), Member<int>(json, eBeast::LobbyGridY));
}

void Read(const Json& json, EquipDataPtr& item) {
  item = std::make_shared<EquipData>(Member<int>(json, eEquip::ID), Member<int>(json, eEquip::Level),
                                     Member<int>(json, eEquip::Place));
}

void Read(const Json& json, UserInventData& invention) {
  const auto type = engine::ParseEnum<eInvent>(Member<std::string>(json, eInventData::Type));
  Require(type.has_value(), "an invention is unknown");
  invention.Type = *type;
  invention.Level = Member<int>(json, eInventData::Level);
  invention.LastLevelUpTime = Member<DateTime>(json, eInventData::LastLevelUpTime);
}

void Read(const Json& json, BossClear& boss) {
  boss = {Member<int>(json, eBossClear::Stage), Member<bool>(json, eBossClear::IsClear)};
}

void Read(const Json& json, Dictionary<int, BeastDataPtr>& slots) {
  Require(json.is_object(), "an object was expected");
  slots.Clear();
  // One bad record throws and leaves the slots partly filled. ReadWhatReads is the lenient
  // counterpart.
  for (const auto& [name, record] : json.items()) slots.Add(ParseID(name), ReadWithoutCell(record));
}

void ReadWhatReads(const Json& json, Dictionary<int, BeastDataPtr>& slots) {
  // Anything but an object leaves the slots as they were.
  if (!json.is_object()) return;
  slots.Clear();
  for (const auto& [name, record] : json.items()) {
    try {
      // Name and record are both read before anything is stored, so a bad one leaves no half-made
      // entry. Of three records with one lacking its ID, two remain.
      slots.Set(ParseID(name), ReadWithoutCell(record));
    } catch (const std::exception&) {
      // Left out.
    }
  }
}

int ParseID(const std::string& memberName) {
  const auto id = engine::ParseNumber<int>(memberName);
  Require(id.has_value(), "an id was expected");
  return *id;
}

}  // namespace save
