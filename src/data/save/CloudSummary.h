// What travels with a manual cloud save: the save, and a few figures to recognise it by.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/text/DateTime.h"

namespace save {

using CloudSummary = Dictionary<std::string, std::string>;

struct CloudFigures {
  int64_t level, stage, meat;
  double gold;
  int64_t candy;
  DateTime time;
};

// Throws when one does not read.
CloudFigures FiguresOf(const CloudSummary& summary);

}  // namespace save
