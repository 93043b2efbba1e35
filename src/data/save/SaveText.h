// Between the save as a JSON object and the enciphered text that is stored.
#pragma once

#include <optional>
#include <string>

#include "data/save/SaveSchema.h"

namespace save {

std::string Encipher(const Json& saveObject);

// The plain text. A save that is stored as plain JSON passes as it is.
std::optional<std::string> getDecryptData(const std::string& encStr);

// Reads a stored text through every version without touching the player's state. When it is damaged, the
// reason goes to the log.
std::optional<StagedLoad> TryLoad(const std::string& storedText);

}  // namespace save
