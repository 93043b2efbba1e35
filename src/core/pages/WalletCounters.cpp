#include "core/pages/WalletCounters.h"

#include "core/App.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "engine/routine/Streams.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <functional>

using namespace engine;

void WalletCounters::Follow(Ref<Text> gold, Ref<Text> candy, Ref<Text> meat) {
  auto follow = [this](auto& counter, Ref<Text> text, auto& wallet, Routine (WalletCounters::*event)()) {
    counter.text = text;
    show(counter, wallet.Value());
    // A change during a roll only moves its target.
    wallet.OnChange().Subscribe([this, &counter, event](auto) {
      if (!counter.rolling.IsRunning()) counter.rolling = StartGlobalRoutine((this->*event)());
    });
  };
  follow(cachedCandy, candy, UserProperty::Candy, &WalletCounters::CandyTextEvent);
  follow(cachedGold, gold, UserProperty::Gold, &WalletCounters::GoldTextEvent);
  follow(cachedMeat, meat, UserProperty::Meat, &WalletCounters::MeatTextEvent);
  // A fortune is shortened with a unit word.
  App::Instance()->OnChangeLang().Subscribe([this](eLang) { showAll(); });
  // Once the bar has been laid out, the amounts know their room.
  StartGlobalRoutine(After(NextFrame(), [this] { showAll(); }));
}

void WalletCounters::showAll() {
  show(cachedGold, cachedGold.shown);
  show(cachedCandy, cachedCandy.shown);
  show(cachedMeat, cachedMeat.shown);
}

namespace {

// An amount keeps the size of the others: one too long for its room is shortened with a unit word instead.
void Write(Text& text, const std::string& whole, const std::function<std::string()>& shortened) {
  text.SetText(whole);
  if (const float room = text.Rect()->Size().x; room > 0 && text.PreferredWidth() > room)
    text.SetText(shortened());
}

}  // namespace

void WalletCounters::show(Counter<int64_t>& counter, int64_t amount) {
  counter.shown = amount;
  Write(*counter.text, Format("{0:#,##0}", amount),
        [amount] { return Localize::Unit(static_cast<double>(amount)); });
}

void WalletCounters::show(Counter<double>& counter, double amount) {
  counter.shown = amount;
  Write(*counter.text, Localize::Gold(amount), [amount] { return Localize::Gold(amount, /*shorten=*/true); });
}

Routine WalletCounters::CandyTextEvent() { return roll(&cachedCandy, &UserProperty::Candy, 10); }

Routine WalletCounters::MeatTextEvent() { return roll(&cachedMeat, &UserProperty::Meat, 30); }

Routine WalletCounters::roll(Counter<int64_t>* counter, const PropertyIO* wallet, float acceleration) {
  // Only the gap is scaled, so that a small step is not lost in a large amount.
  auto gap = [=] { return static_cast<double>(wallet->Value() - counter->shown); };
  const double closeEnough = std::max(1.0, std::abs(gap()) * 0.05);

  for (float speed = 5; std::abs(gap()) >= closeEnough;) {
    co_await NextFrame();
    speed += Clock::RealDelta() * acceleration;
    const double step = RoundHalfEven(gap() * Clamp01(Clock::RealDelta() * speed));
    show(*counter, SaturatingAdd(counter->shown, Saturate<int64_t>(step)));
    co_await App::WhilePaused();
  }
  show(*counter, wallet->Value());
}

Routine WalletCounters::GoldTextEvent() {
  auto gap = [this] { return UserProperty::Gold.Value() - cachedGold.shown; };
  const double closeEnough = std::max(1.0, RoundHalfEven(std::abs(gap()) * 0.01));

  while (std::abs(gap()) >= closeEnough) {
    co_await NextFrame();
    double step = gap() * 0.15;
    if (std::abs(step) < 1) step = step > 0 ? 1 : -1;
    const double next = cachedGold.shown + RoundHalfEven(step);
    if (next == cachedGold.shown) break;  // too fine a step for so large a fortune
    show(cachedGold, next);
    co_await App::WhilePaused();
  }
  show(cachedGold, UserProperty::Gold.Value());
}
