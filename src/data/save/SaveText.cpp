/*
 * Converts a save between its JSON object and the enciphered text. Writing lays the object out as
 * indented text and enciphers it. Reading deciphers, parses and passes the object through the
 * schema's versions in order, which collect their stores in a StagedLoad that the caller may
 * commit later. A failure on the way in is logged and gives an empty result.
 */
#include "data/save/SaveText.h"

#include <fmt/format.h>

#include "data/Encrypt.h"
#include "data/save/SaveValues.h"
#include "engine/base/Log.h"
#include "engine/text/ParseJson.h"

using Encryption::Encrypt;

namespace save {
namespace {

// Where the save's key and vector lie in the key store. Moving them makes every save unreadable.
constexpr struct {
  struct {
    std::string_view key = "2C", vector = "35";
  } Slot;
} addressDic;

// Looks at the outer characters only, which is enough to tell a save from a failed deciphering.
// Real syntax errors surface when the text is parsed.
bool LooksLikeJson(const std::string& text) {
  return (text.starts_with('{') || text.starts_with('[')) && (text.ends_with('}') || text.ends_with(']'));
}

// One member a line, indented by tabs, with no blank after the colon.
void Serialise(const Json& json, int depth, std::string& text) {
  if (!json.is_structured() || json.empty()) {
    // Invalid UTF-8 is replaced, where the default handler would throw and stop the whole save.
    text += json.dump(-1, ' ', false, Json::error_handler_t::replace);
    return;
  }

  text += json.is_object() ? '{' : '[';
  const char* separator = "\n";
  for (const auto& item : json.items()) {
    // The exchange hands out a bare line break for the first item and a comma with a line break
    // for those after it, so no comma trails.
    text.append(std::exchange(separator, ",\n")).append(depth + 1, '\t');
    if (json.is_object()) text += '"' + item.key() + "\":";  // names are identifiers and numbers
    Serialise(item.value(), depth + 1, text);
  }
  text.append("\n").append(depth, '\t').append(json.is_object() ? "}" : "]");
}

}  // namespace

std::string Encipher(const Json& saveObject) {
  std::string text;
  Serialise(saveObject, 0, text);
  return Encrypt::EncodeEncryptPKCS7Padding(text, addressDic.Slot.key, addressDic.Slot.vector)
      .at(Encryption::ENCODEKEY::Content);
}

std::optional<std::string> getDecryptData(const std::string& encStr) {
  try {
    auto plain = Encrypt::DecryptAESPKCS7Padding(encStr, addressDic.Slot.key, addressDic.Slot.vector);
    if (LooksLikeJson(plain)) return plain;
  } catch (const std::exception&) {
    // It may never have been enciphered.
  }
  // Also reached when deciphering succeeds but yields something unlike JSON.
  return LooksLikeJson(encStr) ? std::optional(encStr) : std::nullopt;
}

std::optional<StagedLoad> TryLoad(const std::string& storedText, bool mends) {
  try {
    const auto plain = getDecryptData(storedText);
    Require(plain.has_value(), "it does not decipher");
    const Json wholeLoadData = engine::ParseJson(*plain);
    Require(wholeLoadData.is_object(), "it is not a JSON object");

    StagedLoad load(mends);
    for (const auto* version : saveLoadByVersions()) version->Load(wholeLoadData, load);
    // Doubling avoids the rounding of a division: of 80 members, 39 mended pass (78 < 80) and 40
    // do not. A load that does not mend has noted none.
    Require(load.Mended().size() * 2 < load.Members(), "most of its members are missing or wrong");
    return load;
  } catch (const std::exception& error) {
    engine::Log::Warning(fmt::format("A save is damaged: {}", error.what()));
    return std::nullopt;
  }
}

}  // namespace save
