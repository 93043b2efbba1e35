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
// reason goes to the log. A load that mends takes any text that deciphers to an object and mends whatever
// member breaks its rule, unless that is most of them: then it is no save of this game.
std::optional<StagedLoad> TryLoad(const std::string& storedText, bool mends = false);

}  // namespace save
