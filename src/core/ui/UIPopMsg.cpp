#include "core/ui/UIPopMsg.h"

#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/WindowFade.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

// World units of letter height at a font size of 1.
constexpr float kLetterHeight = 1.65f;
constexpr float kOutlineShare = 0.12f;

}  // namespace

const std::string& UIPopupMsgElement::Text() const { return PopText->Text; }

void UIPopupMsgElement::SetText(const std::string& text) { PopText->Text = ShadowText->Text = text; }

float UIPopupMsgElement::FontSize() const { return PopText->Style.size / kLetterHeight; }

void UIPopupMsgElement::SetFontSize(float size) {
  for (const auto& mesh : {PopText, ShadowText}) {
    mesh->Style.size = size * kLetterHeight;
    mesh->Style.outline = mesh->Style.size * kOutlineShare;
  }
}

Color UIPopupMsgElement::FontColor() const { return PopText->Style.color; }

void UIPopupMsgElement::SetFontColor(Color color) { PopText->Style.color = color; }

bool UIPopupMsgElement::ActiveShadow() const { return ShadowText->Host()->ActiveSelf(); }

void UIPopupMsgElement::SetActiveShadow(bool active) { ShadowText->Host()->SetActive(active); }

Routine UIPopupMsgElement::TextShowEvent(ePopMsgMoveType moveType) {
  co_await popSize();
  if (LifeTime > 0) co_await move(moveType);
}

Routine UIPopupMsgElement::popSize() {
  constexpr float kGrowTime = 0.065f, kSettleTime = 0.09f, kHoldTime = 0.2f;
  constexpr float kGrowSpeed = 10, kMaxGrowth = 3;

  const Vec3 rest = Host()->LocalScale();
  for (float elapsed = 0; elapsed < kGrowTime;) {
    elapsed += App::UnpausedDelta();
    Host()->SetLocalScale(rest + std::min(kMaxGrowth, elapsed * kGrowSpeed));
    co_await NextFrame();
  }
  for (float elapsed = 0; elapsed < kSettleTime;) {
    if (const float delta = App::UnpausedDelta(); delta > 0) {
      Host()->SetLocalScale(Lerp(Host()->LocalScale(), rest, elapsed / kSettleTime));
      elapsed += delta;
    }
    co_await NextFrame();
  }
  Host()->SetLocalScale(rest);
  for (float elapsed = 0; elapsed < kHoldTime;) {
    elapsed += App::UnpausedDelta();
    co_await NextFrame();
  }
}

Routine UIPopupMsgElement::move(ePopMsgMoveType moveType) {
  const bool stands = moveType == ePopMsgMoveType::Stop;
  const Vec3 direction(0, stands ? 0 : moveType == ePopMsgMoveType::Up ? 1 : -1, 0);

  for (float elapsed = 0; elapsed < LifeTime;) {
    const float delta = stands ? Clock::RealDelta() : App::UnpausedDelta();
    elapsed += delta;
    Host()->SetLocalPosition(Host()->LocalPosition() + direction * MoveSpeed * delta);
    co_await NextFrame();
  }
}

void UIPopMsg::Initialize() {
  Host()->SetActive(true);
  msgPool = {30, 2, [original = App::Instance()->UIElements->popMsgElement, pool = Host()] {
               auto number = Clone(original, pool);
               number->SetDisable();
               return number;
             }};
}

Ref<UIPopupMsgElement> UIPopMsg::ShowPopMsg(const std::string& spText) {
  const auto number = msgPool.Pop();
  number->SetText(spText);
  for (const auto& mesh : {number->PopText, number->ShadowText}) mesh->Host()->SetLocalScale(1);
  number->SetActiveShadow(ActiveCount() <= kCrowded);
  number->Host()->SetActive(true);
  return number;
}

void UIPopupMsgElement::shrink() {
  constexpr float kStep = 0.9f, kSmallest = 0.55f;
  const float scale = std::max(kSmallest, PopText->Host()->LocalScale().x * kStep);
  for (const auto& mesh : {PopText, ShadowText}) mesh->Host()->SetLocalScale(scale);
}

Box UIPopupMsgElement::TextBox() const {
  const Object& text = *PopText->Host();
  return Box::Around(Vec2(text.Position()), textSize * Vec2(text.WorldScale()));
}

void UIPopMsg::makeRoom(UIPopupMsgElement& number) const {
  // In rows of the text's height above the hit, first in the middle, then to either side.
  static constexpr Vec2 kPlaces[] = {{0, 0}, {0, 1}, {1, 0},  {-1, 0}, {1, 1},  {-1, 1},
                                     {0, 2}, {1, 2}, {-1, 2}, {0, 3},  {1, 3},  {-1, 3},
                                     {0, 4}, {1, 4}, {-1, 4}, {0, -1}, {1, -1}, {-1, -1}};

  const auto& text = *number.PopText;
  number.textSize = TextLayout::Measure(text.Text, text.Style, Vec2(0)).size;
  // The older ones step back as the newer come, and so leave more room.
  std::vector<Box> others;
  for (const auto& other : Host()->GetAllInChildren<UIPopupMsgElement>()) {
    if (&*other == &number || other->Layer() != number.Layer()) continue;
    other->shrink();
    others.push_back(other->TextBox());
  }
  if (others.empty()) return;

  const Box own = number.TextBox();
  // A little more, so that neighbours do not touch.
  const Vec2 step = (own.max - own.min) * 1.05f;
  Vec2 best{0};
  size_t fewest = others.size() + 1;
  for (const Vec2 place : kPlaces) {
    const Vec2 shift = place * step;
    const Box moved{own.min + shift, own.max + shift};
    const auto covered = static_cast<size_t>(
        std::ranges::count_if(others, [&](const Box& other) { return moved.Overlaps(other); }));
    if (covered < fewest) {
      fewest = covered;
      best = shift;
    }
    if (covered == 0) break;
  }
  number.Host()->Translate(Vec3(best, 0));
}

void UIPopMsg::Animate(Ref<UIPopupMsgElement> number, ePopMsgMoveType moveType) {
  makeRoom(*number);
  StartRoutine(live(number, ActiveCount() <= kCrowded ? moveType : ePopMsgMoveType::Stop));
}

Routine UIPopMsg::live(Ref<UIPopupMsgElement> number, ePopMsgMoveType moveType) {
  constexpr float kFadeSpeed = 36;

  co_await number->TextShowEvent(moveType);
  if (!isBusy()) {
    // Not through the service, whose fades hold the back key: in a battle some number is always fading.
    FadeOutWindow fade(number->Host(), kFadeSpeed);
    co_await fade.UIPlayFadeOut();
  }
  PushPopMsg(number);
}

void UIPopMsg::PushPopMsg(Ref<UIPopupMsgElement> target) {
  target->SetDisable();
  msgPool.Push(target);
}
