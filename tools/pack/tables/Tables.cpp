/*
 * Builds the enciphered tables. The plain ones come first, the texts joined into one table and the
 * others expanded with the same curves. An index then lists the SHA-1 of each plain table, and is
 * itself enciphered with the rest. Their keys and vectors are entries cut from a long text grown
 * out of a seed in settings.json, so that text is packed too, under a key of its own.
 */
#include "Tables.h"

#include <nlohmann/json.hpp>

#include "../Disk.h"
#include "TableSource.h"
#include "data/KeyStore.h"
#include "data/ParseInfo.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Rijndael.h"
#include "engine/crypto/Sha1.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::CipherPadding;

Source Load(const fs::path& assets, const fs::path& file) {
  return {file.lexically_relative(assets).generic_string(), ReadFile(file)};
}

// Saves are enciphered with two of the entries, so the same seed must give the same store for ever.
std::string KeyStoreText(const std::string& seed) {
  // Each round hashes the seed with everything so far and adds 40 hex digits; the surplus of the
  // last round is cut off.
  const size_t length = KeyStore::EntryStart(KeyStore::kEntryCount);
  std::string text;
  while (text.size() < length) text += engine::Sha1Hex(seed + text);
  return text.substr(0, length);
}

std::string Encipher(std::string_view plain, std::string_view key, std::string_view vector,
                     CipherPadding padding) {
  return engine::ToBase64(engine::Rijndael(key, vector).Encrypt(plain, padding));
}

}  // namespace

TextSources LoadTexts(const fs::path& assets) {
  TextSources sources;
  for (const fs::path& file : FilesUnder(assets / "texts", ".txt")) {
    const std::string folder = file.parent_path().filename().string();
    // The folder directly around the file decides, as in texts/shared/names.txt.
    if (folder == "shared") {
      sources.shared.push_back(Load(assets, file));
    } else if (const auto language = engine::ParseEnum<eLang>(folder);
               language && language != eLang::Unknown) {
      sources.languages[*language].push_back(Load(assets, file));
    } else {
      throw std::runtime_error(fmt::format("{} is not in a language's folder", file.string()));
    }
  }
  return sources;
}

std::map<eTable, std::string> PlainTables(const fs::path& assets) {
  const Curves curves = ReadCurves(Load(assets, assets / "tables/curves.txt"));
  std::map<eTable, std::string> tables{
      {eTable::Localize, JoinTexts(LoadTexts(assets), Untranslated::IsRefused)}};
  for (const eTable table : engine::EnumValues<eTable>()) {
    // The index needs the hashes of the finished tables, so PackTables adds it later.
    if (table == eTable::Index || table == eTable::Localize) continue;
    const fs::path file = assets / "tables" / fmt::format("{}.txt", engine::EnumName(table));
    tables[table] = ExpandTable(Load(assets, file), curves);
  }
  return tables;
}

Files PackTables(const Context& context) {
  if (!fs::exists(context.assets / "tables")) return {};

  auto tables = PlainTables(context.assets);
  std::string index = "Table;Hash\n";
  for (const auto& [table, text] : tables) {
    index += fmt::format("{};{}\n", engine::EnumName(table), engine::Sha1Hex(text));
  }
  // Added after the loop, so that it does not list itself, and before the enciphering below, so
  // that it is packed as well.
  tables[eTable::Index] = index;

  const auto settings = nlohmann::json::parse(ReadFile(context.assets / "settings.json"));
  const auto setting = [&](const char* name) { return settings.at(name).get<std::string>(); };
  const std::string store = KeyStoreText(setting("keyStoreSeed"));
  const auto entry = [&](const std::string& hexIndex) {
    return store.substr(KeyStore::EntryStart(KeyStore::ParseHex(hexIndex)), KeyStore::kEntryLength);
  };

  Files files;
  // The store cannot be enciphered with its own entries, as a reader must open it to get at them.
  // Its padding differs from that of the tables, and the reading side has to match both.
  files[ParseInfo::PathOf(KeyStore::kAssetName)] =
      Encipher(store, KeyStore::OwnKey(setting("firstOffer")), KeyStore::OwnVector(setting("secondOffer")),
               CipherPadding::Iso10126);
  for (const auto& [table, text] : tables) {
    const auto& [key, vector] = ParseInfo::AddressDic().at(table);
    files[ParseInfo::PathOf(engine::EnumName(table))] =
        Encipher(text, entry(key), entry(vector), CipherPadding::Pkcs7);
  }
  return files;
}

}  // namespace pack
