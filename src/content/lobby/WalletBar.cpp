/*
 * Lays the wallet out as one row along the top of the canvas, and leaves the lobby a reference to
 * each amount and to the options button. The order of the calls is the order from left to right.
 */
#include "content/lobby/WalletBar.h"

#include "content/kit/Motion.h"
#include "core/Layout.h"
#include "lobby/SubScene_Lobby.h"

namespace content {
namespace {

// The share weighs how the row's spare width is divided. With 0.64, 1.3, 1 and 1 the sum is 3.94,
// so gold gets about a third of it.
Ref<engine::Text> Counter(Ref<Object> row, std::string name, std::string_view icon, float share,
                          Color color) {
  auto slot = kit::Group(row, std::move(name), {.size = {60, 24}});
  kit::Flex(slot, share);
  kit::Picture(slot, "Plate",
               {.at = {4, 0}, .size = {-8, 20}, .sprite = kit::kPill, .color = kit::kInk.WithAlpha(0.72f)});
  kit::Picture(slot, "Icon", {.at = {11, 0}, .size = {24, 24}, .anchor = kit::kLeft, .sprite = icon});
  auto amount =
      kit::Label(slot, "Amount",
                 {.at = {8, 0}, .size = {-29, 18}, .text = "0", .style = {12, color}, .align = kit::kEnd});
  // The text is 18 high, room for one line of size 12, so a long amount must not wrap.
  amount->Style.wrap = false;
  return amount;
}

}  // namespace

void BuildWalletBar(Ref<Object> canvas, SubScene_Lobby& lobby) {
  auto row = kit::Row(canvas, "WalletBar",
                      {.at = {0, -layout::kTopBarHeight / 2},
                       .size = {-8, layout::kTopBarHeight},
                       .anchor = kit::kTop,
                       .spacing = 3});
  lobby.Level = Counter(row, "Level", "Icon_Exp", 0.64f, engine::kWhite);
  // It is written anew as the level-up window pays out.
  kit::PopWhenChanged(lobby.Level);
  lobby.Gold = Counter(row, "Gold", "Icon_Gold", 1.3f, kit::kYellow);
  lobby.Meat = Counter(row, "Meat", "Icon_Meat", 1, engine::kWhite);
  lobby.Candy = Counter(row, "Candy", "Icon_Candy", 1, engine::kWhite);
  lobby.Option = kit::IconButton(row, "Option", {.size = {28, 28}, .icon = "Icon_Options", .round = true});
}

}  // namespace content
