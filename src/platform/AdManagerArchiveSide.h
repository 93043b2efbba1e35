// The publisher's cloud archive as the player's saves see it, through the advert manager.
#pragma once

#include "data/FloorsAbove.h"

class AdManagerArchiveSide : public ArchiveSide {
 public:
  std::optional<std::string> ArchivedIn(engine::Store::Generation generation) const override;
  void LoadArchived(std::function<void(std::optional<std::string>)> onAnswer, Action onFailed) override;
  int64_t ArchiveVersion() const override;
  std::string LocalArchiveVersionKey() const override;
  void Archive(int64_t version, const std::string& text, bool upload) override;
};
