/*
 * Indexes four lists of templates by id, and offers two helpers that lay out the city table and
 * copy templates across it. ASDF1 must come before ASDF2, which expects every city's slots to
 * exist.
 */
#include "battle/stage/field/WreckElements.h"

#include "core/Sorter.h"

namespace {

constexpr int kFirstCity = static_cast<int>(eCity::A), kLastCity = static_cast<int>(eCity::F);
constexpr int kSizeCount = 3;

}  // namespace

void WreckElements::InitializeElement() {
  for (auto* list : {&wreckList, &bollardList, &troopList, &probList}) {
    Sorter::SortDistinct(*list, &WreckPartsSet::SubID);
    // All four lists share one set of keys.
    for (const WreckPartsSet& part : *list) partsSet.Add(part.SubID, part.Template);
  }
}

int WreckElements::GetSameTypeCount(eCity city, int size) const {
  return static_cast<int>(BuildingDB.At(city).At(size).size());
}

void WreckElements::ASDF1() {
  // The larger the size, the fewer buildings it has.
  CitySet blank{std::vector<SameSizeSet>(kSizeCount)};
  for (int size = 0; size < kSizeCount; ++size) {
    // Size 0 gets buildings 0 to 2, size 1 gets 0 and 1, and size 2 gets just 0. Their templates
    // stay null.
    for (int index = 0; index < kSizeCount - size; ++index) blank.SizeType[size].Building.push_back({index});
  }
  cityList.assign(kLastCity + 1, blank);
  cityList.front() = {};
}

void WreckElements::ASDF2() {
  const CitySet& first = cityList.at(kFirstCity);
  for (int city = kFirstCity + 1; city <= kLastCity; ++city) {
    auto& sizes = cityList.at(city).SizeType;
    for (size_t size = 0; size < sizes.size(); ++size) {
      for (size_t index = 0; index < sizes[size].Building.size(); ++index) {
        // Copies by position and leaves SubID alone. at() throws if a city has more slots than the
        // first.
        sizes[size].Building[index].Template = first.SizeType.at(size).Building.at(index).Template;
      }
    }
  }
}
