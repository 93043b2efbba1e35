// What the content gives each of the thirty-five species: one row each, keyed by the species' id, which its
// mutant (the id + 1) shares. The figure is the art's "Beast_<id>"; the row says how it moves and strikes.
// The battle's scales and sounds, the lobby's sizes and the shot that each beast fires are the game's own
// tables, kept with the code that reads them.
#pragma once

#include <span>

#include "content/beasts/BeastClips.h"

namespace content {

// `first` and `second` are the two normal attacks. `aura` gives the sparks that rise round the three titans.
struct Species {
  int id;
  const char* name;
  BodyPlan plan;
  Blow first, second, skill;
  bool aura = false;
};

// In the order of their ids.
std::span<const Species> EverySpecies();
// The row of a species or of its mutant; any other id throws.
const Species& SpeciesOf(int id);

}  // namespace content
