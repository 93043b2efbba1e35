// The options, on their way between the "Config" file and the player's state.
#pragma once

struct OptionData {
  int BGM = 0, SFX = 0;  // 0 to 10
  int Frame = 0;         // 1 for 60 frames a second, otherwise 30
  bool PreventSleep = false;
  bool DidRating = false;
  bool PushNotice = false;
  bool AllowHaptic = false;

  bool operator==(const OptionData&) const = default;
};

inline constexpr OptionData kDefaultOptions{
    .BGM = 10, .SFX = 10, .Frame = 1, .PushNotice = true, .AllowHaptic = true};
