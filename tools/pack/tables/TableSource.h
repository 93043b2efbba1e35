// Works a table's source out into its rows. assets/tables/README.md describes the notation.
#pragma once

#include <string>

#include "Formula.h"
#include "SourceLines.h"

namespace pack {

Curves ReadCurves(const Source& source);
// The table as the game reads it: a header line, then a line a row with ";" between the cells.
std::string ExpandTable(const Source& source, const Curves& curves);

}  // namespace pack
