// The notice that tells a player of a compensation. It was written in five languages; the others get none.
#pragma once

#include <string_view>

#include "data/eLang.h"

// One language's texts. The views own nothing, which works because the table below fills them from
// string literals that last as long as the program.
struct UpdateGuide {
  // The search key: showUpdateGuideWindow takes the first row whose language equals the phone's.
  eLang language;
  std::string_view title;
  // The body, for the reward kinds "Meat/Egg", "Egg" and "Meat". Candy was called egg in those days.
  std::string_view meatAndEgg, egg, meat;
};

// Each row gives language, title, then the bodies for both rewards, for candy alone and for meat
// alone. The texts share one type, so swapped bodies would still compile and name the wrong
// reward. A grant of 300 candy and no meat shows the second body. The lookup runs to the end of
// the array, so one more row is enough to add a language.
inline constexpr UpdateGuide updateGuideString[] = {
    {eLang::KR, "업데이트 관련 안내",
     "게임 기능의 업데이트로\n가격/보상이 변경되었습니다.\n"
     "관련 기록에 따라 <color=#FABCBCFF>고기 / 에그</color>가 지급됩니다.\n감사합니다.",
     "게임 기능의 업데이트로\n가격/보상이 변경되었습니다.\n"
     "관련 기록에 따라 <color=#FABCBCFF>에그</color>가 지급됩니다.\n감사합니다.",
     "게임 기능의 업데이트로\n가격/보상이 변경되었습니다.\n"
     "관련 기록에 따라 <color=#FABCBCFF>고기</color>가 지급됩니다.\n감사합니다."},
    {eLang::EN, "Notice",
     "Some values(prices, rewards)\nhave been updated.\n"
     "Added missing <color=#FABCBCFF>Meat / Egg</color> to users.\nThank you.",
     "Some values(prices, rewards)\nhave been updated.\n"
     "Added missing <color=#FABCBCFF>Egg</color> to users.\nThank you.",
     "Some values(prices, rewards)\nhave been updated.\n"
     "Added missing <color=#FABCBCFF>Meat</color> to users.\nThank you."},
    {eLang::JP, "案内",
     "ゲーム機能のアップデートで\n価格/補償が変更されました。\n"
     "影響を受けた方<color=#FABCBCFF>肉 / エッグ</color>が支給されます。\nありがとうございます。",
     "ゲーム機能のアップデートで\n価格/補償が変更されました。\n"
     "影響を受けた方<color=#FABCBCFF>エッグ</color>が支給されます。\nありがとうございます。",
     "ゲーム機能のアップデートで\n価格/補償が変更されました。\n"
     "影響を受けた方<color=#FABCBCFF>肉</color>が支給されます。\nありがとうございます。"},
    {eLang::ZhHant, "信息",
     "價格，補償已經被遊戲功能的改變所修改。\n"
     "<color=#FABCBCFF>肉，蛋</color>是根據記錄支付的。\n謝謝。",
     "價格，補償已經被遊戲功能的改變所修改。\n"
     "<color=#FABCBCFF>蛋</color>是根據記錄支付的。\n謝謝。",
     "價格，補償已經被遊戲功能的改變所修改。\n"
     "<color=#FABCBCFF>肉</color>是根據記錄支付的。\n謝謝。"},
    {eLang::ZhHans, "信息",
     "由于游戏功能的变化，价格/奖励已得到修复。\n"
     "<color=#FABCBCFF>肉/蛋</color>是根据记录支付的。\n谢谢。",
     "由于游戏功能的变化，价格/奖励已得到修复。\n"
     "<color=#FABCBCFF>蛋</color>是根据记录支付的。\n谢谢。",
     "由于游戏功能的变化，价格/奖励已得到修复。\n"
     "<color=#FABCBCFF>肉</color>是根据记录支付的。\n谢谢。"},
};
