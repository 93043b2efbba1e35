/*
 * Save writes every declared member under its key's name, and Load turns each into a staged store,
 * leaving the player's state untouched here. A failing member ends the load, or is mended and
 * noted when the load mends.
 */
#include "data/save/SchemaVersion.h"

void SchemaVersion::Save(Json& wholeSaveData) const {
  for (const Member& member : members) {
    // `emplace` never overwrites, so a name already written shows as false.
    const bool isNew = wholeSaveData.emplace(engine::EnumName(member.key), member.write()).second;
    save::Require(isNew, "two versions of the save share a member");
  }
}

void SchemaVersion::Load(const Json& wholeLoadData, StagedLoad& load) const {
  for (const Member& member : members) {
    const std::string name = engine::EnumName(member.key);
    const auto found = wholeLoadData.find(name);
    try {
      save::Require(found != wholeLoadData.end() || member.whenAbsent, "it is missing");
      load.Stage(found != wholeLoadData.end() ? member.read(*found) : member.whenAbsent);
    } catch (const std::exception& error) {
      if (!load.Mends()) throw std::runtime_error(name + ": " + error.what());
      load.Stage(member.mend(found != wholeLoadData.end() ? &*found : nullptr));
      load.NoteMended(name + ": " + error.what());
    }
  }
}
