// JSON whose objects keep their members in order. Source files also include <nlohmann/json.hpp>.
#pragma once

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;
