/*
 * Holds the fixed table of species and finds rows in it. Both functions hand out views of the same
 * constant array, so callers own nothing and may keep what they get for as long as the program
 * runs. BeastRig takes the body plan and the blows from a row, and BeastTemplates walks the whole
 * table.
 */
#include "content/beasts/Species.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace content {
namespace {

using enum BodyPlan;
using enum Blow::Kind;

// Each row gives the id, the name, the body plan, the two attacks, the skill and, where it is
// true, the aura. A blow without a part keeps the empty default: Clacker chops and jabs with
// "ArmA", but its slam names none. Ids have to end in 0, because SpeciesOf rounds down to a
// multiple of ten before it searches, and new rows must keep the ascending order that the header
// promises.
constexpr auto kSpecies = std::to_array<Species>({
    {1000010, "Sproutle", Blob, {Jab, "ArmA"}, {Jab, "ArmB"}, {Jab, "ArmB"}},
    {1000020, "Voltsnail", Crawler, {Butt}, {Slam}, {Roar}},
    {1000030, "Bumblip", Flyer, {Spit}, {Gust}, {Roar}},
    {1000040, "Puffcap", Blob, {Spit}, {Fire, "Mouth"}, {Roar}},
    {1000050, "Clacker", Crawler, {Chop, "ArmA"}, {Jab, "ArmA"}, {Slam}},
    {1000060, "Zipwing", Flyer, {Spit}, {Gust}, {Roar}},
    {1000070, "Boomtoad", Blob, {Butt}, {Slam}, {Spit}},
    {1000080, "Boltbot", Machine, {Chop, "ArmB"}, {Spit}, {Chop, "ArmB"}},
    {1000090, "Jabbit", Biped, {Jab, "ArmA"}, {Jab, "ArmB"}, {Roar}},
    {1000100, "Rockhorn", Quadruped, {Butt}, {Slam}, {Butt}},
    {1000110, "Kaboomguin", Biped, {Fire, "ArmB"}, {Fire, "ArmB"}, {Fire, "ArmB"}},
    {1000120, "Jellumen", Floater, {Spit}, {Jab, "ArmB"}, {Roar}},
    {1000130, "Knucklebur", Brute, {Swing, "ArmA"}, {Swing, "ArmB"}, {Slam}},
    {1000140, "Chompot", Blob, {Bite}, {Butt}, {Bite}},
    {1000150, "Twistral", Floater, {Spit}, {Jab, "ArmB"}, {Spit}},
    {1000160, "Stingle", Crawler, {Fire, "Crest"}, {Fire, "Crest"}, {Roar}},
    {1000170, "Bloomstag", Quadruped, {Butt}, {Slam}, {Roar}},
    {1000180, "Thunderam", Quadruped, {Butt}, {Slam}, {Roar}},
    {1000190, "Rattlefin", Floater, {Spit}, {Bite}, {Roar}},
    {1000200, "Gazerpod", Crawler, {Spit}, {Fire, "Eyes"}, {Spit}},
    {1000210, "Macejaw", Biped, {Bite}, {Butt}, {Slam}},
    {1000220, "Cragmaw", Brute, {Swing, "ArmB"}, {Slam}, {Swing, "ArmB"}},
    {1000230, "Flapula", Biped, {Gust}, {Spit}, {Gust}},
    {1000240, "Skyshell", Flyer, {Spit}, {Gust}, {Roar}},
    {1000250, "Gildmane", Quadruped, {Bite}, {Slam}, {Roar}},
    {1000260, "Mammortar", Quadruped, {Fire, "Crest"}, {Fire, "Crest"}, {Fire, "Crest"}},
    {1000270, "Prismoth", Flyer, {Gust}, {Spit}, {Roar}},
    {1000280, "Krakenna", Serpent, {Jab, "ArmA"}, {Chop, "ArmB"}, {Roar}},
    {1000290, "Gatlingator", Biped, {Fire, "ArmA"}, {Fire, "ArmA"}, {Fire, "ArmA"}},
    {1000300, "Gravehelm", Biped, {Chop, "ArmA"}, {Jab, "ArmA"}, {Chop, "ArmA"}},
    {1000310, "Drillgarde", Brute, {Jab, "ArmB"}, {Swing, "ArmA"}, {Roar}, true},
    {1000320, "Stormdrum", Brute, {Chop, "ArmB"}, {Swing, "ArmA"}, {Roar}, true},
    {1000330, "Orrerion", Flyer, {Gust}, {Spit}, {Gust}, true},
    {1000340, "Chronohydra", Serpent, {Spit}, {Jab, "HeadC"}, {Roar}},
    {1000350, "Omegadon", Machine, {Jab, "ArmA"}, {Spit}, {Slam}},
});

}  // namespace

std::span<const Species> EverySpecies() { return kSpecies; }

const Species& SpeciesOf(int id) {
  // Integer division drops the last digit, so the mutant 1000011 finds the row 1000010.
  const int species = id / 10 * 10;
  const auto row = std::ranges::find(kSpecies, species, &Species::id);
  // The check must come before the dereference, since a failed search returns the end. The message
  // names the id as it was asked for, not the rounded one.
  if (row == kSpecies.end()) throw std::out_of_range("no beast has the id " + std::to_string(id));
  return *row;
}

}  // namespace content
