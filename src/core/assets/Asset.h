// What can be asked for by name through Assets. An asset lives for the rest of the run.
#pragma once

class Asset {
 public:
  virtual ~Asset() = default;
};
