/*
 * Puts up a modal card and hands its outcome to a callback. The static entry points go through
 * open, which pauses the game and takes the Back key, and then fill the card with widgets.
 * Buttons, the Back key and the countdown all end in close, which undoes what open did and then
 * answers. The shared showing marks the card that may still answer. ShowVideo and ShowPayment
 * don't look at it, so their caller checks IsShowing first.
 */
#include "desktop/StandInCard.h"

#include "content/kit/Kit.h"
#include "core/App.h"
#include "core/Layout.h"
#include "engine/input/ColliderTouch.h"

namespace desktop {
namespace {

constexpr int kVideoTitle = 130000001, kVideoText = 130000002;
constexpr int kPaymentTitle = 130000003, kPaymentText = 130000004, kPay = 130000005, kCancel = 130000006;

constexpr float kVideoSeconds = 3;

}  // namespace

void StandInCard::ShowVideo(Answer answer) {
  auto card = open(std::move(answer));
  auto panel = card->buildPanel(kVideoTitle, kVideoText, "Icon_Video");
  auto ring = kit::Gauge(panel, "Countdown",
                         {.at = {0, 46},
                          .size = {52, 52},
                          .anchor = kit::kBottom,
                          .color = kit::ColorOf(kit::kBlue),
                          .round = true});
  auto seconds = kit::Label(ring, "Seconds", {.size = {30, 24}, .style = kit::kHeading});
  card->StartRoutine(card->countDown(ring, seconds));
}

void StandInCard::ShowPayment(Answer answer) {
  auto card = open(std::move(answer));
  auto panel = card->buildPanel(kPaymentTitle, kPaymentText, "Icon_Gift");
  auto row =
      kit::Row(panel, "Buttons", {.at = {0, 44}, .size = {0, 44}, .anchor = kit::kBottom, .spacing = 12});
  kit::Button(row, "Cancel", {.word = kCancel, .tone = kit::kGrey})->OnClick.Add([card] {
    card->close(false);
  });
  kit::Button(row, "Pay", {.word = kPay})->OnClick.Add([card] { card->close(true); });
}

void StandInCard::ShowList(int title, const std::vector<Row>& rows) {
  // Its buttons ask for it at the end of a bounce, by when another card may have opened.
  if (IsShowing()) return;

  // A list has nothing to decide, so its answer is dropped, however it is closed.
  auto panel = open([](bool) {})->buildFrame(title, {310, 420});
  auto list = kit::ScrollList(panel, "List", {.at = {0, -7}, .size = {-20, -40}});
  for (const Row& row : rows) {
    auto well = kit::Well(list->Content, "Row", {.size = {0, 40}});
    kit::Picture(well, "Icon", {.at = {22, 0}, .size = {28, 28}, .anchor = kit::kLeft, .sprite = row.icon});
    kit::Label(
        well, "Name",
        {.at = {122, 0}, .size = {156, 34}, .anchor = kit::kLeft, .text = row.name, .align = kit::kStart});
    kit::Label(
        well, "Value",
        {.at = {-44, 0}, .size = {72, 24}, .anchor = kit::kRight, .text = row.value, .align = kit::kEnd});
  }
}

Ref<StandInCard> StandInCard::open(Answer answer) {
  auto root = Object::Create("StandInCard");
  root->Add<engine::ColliderShield>();
  // Set before anything can close the card, since close ignores a card that is not the one
  // showing.
  auto card = showing = root->Add<StandInCard>();
  card->answer = std::move(answer);
  App::Instance()->RequestPauseGame();
  // The card's address is the key under which close removes this entry again. Going back counts as
  // a refusal.
  App::Instance()->BackKeyExecute.Push(&*card, [card] { card->close(false); });
  return card;
}

Ref<Object> StandInCard::buildFrame(int title, Vec2 size) {
  auto canvas =
      kit::Canvas(Host(), "Canvas", {.mode = engine::Canvas::Mode::Overlay, .order = layout::kStandInOrder});
  kit::Dimmer(canvas, "Dimmer", 0.88f);
  auto panel = kit::Panel(canvas, "Panel", {.size = size, .title = title, .close = true, .tone = kit::kBlue});
  kit::CloseOf(panel)->OnClick.Add([this] { close(false); });
  return panel;
}

Ref<Object> StandInCard::buildPanel(int title, int text, std::string_view icon) {
  auto panel = buildFrame(title, {300, 270});
  kit::Picture(panel, "Icon", {.at = {0, -62}, .size = {60, 60}, .anchor = kit::kTop, .sprite = icon});
  kit::Label(panel, "Text", {.at = {0, 0}, .size = {260, 76}, .word = text});
  return panel;
}

engine::Routine StandInCard::countDown(Ref<engine::Slider> ring, Ref<engine::Text> seconds) {
  // Runs on real time, as the game is paused meanwhile. With 2.4 of the 3 seconds left the ring
  // stands at 0.2 and the label reads 3; rounding up keeps the label from reading 0 while time is
  // left.
  for (float left = kVideoSeconds; left > 0; left -= engine::Clock::RealDelta()) {
    ring->SetValue(1 - left / kVideoSeconds);
    seconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    co_await engine::NextFrame();
  }
  // Does nothing if the card was closed early, because showing no longer points to it.
  close(true);
}

void StandInCard::close(bool accepted) {
  // Lets only the first close through, so a button pressed after the Back key can't answer a
  // second time or resume the game twice.
  if (showing != Ref(this)) return;
  // Cleared before the answer runs, so that the callback finds IsShowing false and may open the
  // next card.
  showing = nullptr;
  Host()->SetActive(false);
  engine::Destroy(Host());
  App::Instance()->BackKeyExecute.Remove(this);
  App::Instance()->RequestResumeGame();
  answer(accepted);
}

}  // namespace desktop
