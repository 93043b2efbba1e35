// The alarm before a new boss, and the fireworks after it.

#include <fmt/format.h>

#include "battle/actors/ClipEvents.h"
#include "battle/actors/boss/BossClearFXHandler.h"
#include "battle/stage/field/UIBossScreenWarning.h"
#include "content/battle/Field.h"
#include "content/bosses/Bosses.h"
#include "content/effects/Presets.h"
#include "content/kit/Kit.h"
#include "core/IDFinder.h"
#include "core/ui/UIStringController.h"
#include "data/UserProperty.h"
#include "engine/animation/Animator.h"

namespace content {
namespace {

using namespace engine;

// Switched off before the look is attached, so the firework stays dark until something activates
// the object. The sky shells and the fountains both come through here.
Ref<Object> Unlit(Ref<Object> map, std::string name, Vec3 at, const fx::Look& look) {
  auto firework = Object::Create(std::move(name), map, at);
  firework->SetActive(false);
  fx::Attach(firework, look);
  return firework;
}

// Shells over the whole way that the team has yet to march.
fx::Look SkyShells() {
  constexpr int kShells = 9;
  constexpr float kGap = 0.17f, kSpacing = 5.5f;
  constexpr Color kColors[] = {fx::kPink, fx::kYellow, fx::kIce, fx::kLime};

  fx::Look look;
  // The step of 4 shares no factor with 9, so the columns run 0, 4, 8, 3, 7, 2, 6, 1, 5 and none
  // repeats; an even number of shells would repeat some. Shell 3 goes off at x = 16.5, height 0,
  // after 0.51 s.
  for (int i = 0; i < kShells; ++i) {
    // They go off out of order.
    const Vec2 at{kSpacing * (i * 4 % kShells), i % 3 * 1.8f};
    // The repeats are a whole round apart, 9 * 0.17 = 1.53 s, so the first shell comes again one
    // gap after the ninth, which starts at 1.36 s.
    look = look +
           fx::Firework(kColors[i % std::size(kColors)], 9).At(at).After(kGap * i).Times(6, kGap * kShells);
  }
  return look;
}

fx::Look Fountain(Color color) {
  // Looping, so a lit fountain has no end of its own, unlike the shells with their six rounds.
  const Emitter sparks{.sprite = "Fx_Twinkle",
                       .loops = true,
                       .rate = 45,
                       .lifetime = {0.6f, 0.9f},
                       .direction = {80, 100},
                       .speed = {13, 19},
                       .gravity = 20,
                       .size = {1.2f, 2.1f},
                       .sizeOverLife = {0.6f, 1, 0},
                       .color = {color, fx::kSnow}};
  // It stands a little ahead of the spot that lights it, since the camera leaves the rest behind.
  return (fx::Flash(color, 6) + sparks + fx::Confetti(9).At({0, 4})).At({7, 0});
}

constexpr float kWarningLength = 3.2f;

Clip Intro() {
  // Band and portrait leave in the last 0.3 s, from 2.9 s on. The portrait hangs outside the band
  // and needs its own way out, while words and tapes fold away with the band.
  constexpr float kIn = 0.3f, kOut = kWarningLength - 0.3f, kBeepGap = 0.8f;

  Clip clip{
      .length = kWarningLength,
      .tracks = {{"Band", Channel::ScaleY, {{0, 0}, {kIn, 1, Ease::Back}, {kOut, 1}, {kWarningLength, 0}}},
                 {"Portrait",
                  Channel::X,
                  {{0.1f, 200}, {0.55f, 0, Ease::Back}, {kOut, -6}, {kWarningLength, 200}}},
                 {"Words", Channel::X, {{0.1f, -300}, {0.5f, 0, Ease::Back}}},
                 {"TapeAbove", Channel::X, {{0, 40}, {kWarningLength, -40, Ease::Linear}}},
                 {"TapeBelow", Channel::X, {{0, -40}, {kWarningLength, 40, Ease::Linear}}}},
      .events = {{0, clip_event::kPlayIntroSound}}};

  Track glare{"Glare", Channel::Alpha, {{0, 0}}}, throb{"Warning", Channel::Scale, {{0, 1}}};
  // A beep needs its whole gap before the end, which gives beeps at 0.5, 1.3 and 2.1 s; one at 2.9
  // s would run to 3.7 s. The last dimming key is thus at 2.5 s, and the closing key at 3.2 s
  // still follows it in time.
  for (float beep = 0.5f; beep + kBeepGap <= kWarningLength; beep += kBeepGap) {
    clip.events.push_back({beep, clip_event::kPlayBeepSound});
    glare.keys.insert(glare.keys.end(), {{beep, 1}, {beep + kBeepGap / 2, 0.25f}});
    throb.keys.insert(throb.keys.end(), {{beep, 1.1f}, {beep + kBeepGap / 2, 1}});
  }
  glare.keys.push_back({kWarningLength, 0});
  clip.tracks.insert(clip.tracks.end(), {glare, throb});
  clip.events.push_back({kWarningLength, clip_event::kEnd});
  return clip;
}

// Runs on entering "Intro", so that picture and name are those of the stage being played at that
// moment.
void ShowWhoIsComing(Animator& animator) {
  // The developers' hotkey also plays it on stages without a main boss.
  const bool hasBoss = UserProperty::CurStageType() == eStageType::MainBossStage;
  const auto portrait = animator.Host()->FindDeep("Portrait"), name = animator.Host()->FindDeep("Name");
  // Set either way, since a showing without a boss leaves both off and the next one with a boss
  // must bring them back.
  portrait->SetActive(hasBoss);
  name->SetActive(hasBoss);
  if (!hasBoss) return;

  // One id serves for both: 4101301 gives the sprite "Boss_4101301_Icon" and is itself the id of
  // the name's string.
  const int id = IDFinder::FindCurrentStageBossID(UserProperty::CurrentStage);
  portrait->Get<Image>()->Sprite = Sprite::Get(fmt::format("Boss_{}_Icon", id));
  name->Get<UIStringController>()->ChangeStringID(id);
}

}  // namespace

void AddFireworks(Ref<Object> map, float bossX) {
  constexpr float kFountainGap = 5;
  constexpr Color kFountains[] = {fx::kGold, fx::kPink, fx::kIce, fx::kLime, fx::kViolet, fx::kOrange};

  auto handler = map->Add<BossClearFXHandler>();
  // The shells spread over 8 * 5.5 = 44, so they reach from 14 behind the boss to 30 ahead.
  handler->SkyFireWork = Unlit(map, "SkyFirework", {bossX - 14, 12, 0}, SkyShells());
  // Six fountains, listed from the boss onwards at bossX, +5 and so on up to +25. Fountain()
  // shifts the sparks by 7 more.
  for (float x = bossX; const Color color : kFountains) {
    handler->LandFireWorks.push_back(Unlit(map, "LandFirework", {x, field::kWreckY, 0}, Fountain(color)));
    x += kFountainGap;
  }
}

Ref<UIBossScreenWarning> BuildBossWarning(Ref<Object> area) {
  constexpr int kWarningWord = 4100000;
  constexpr Color kAlarmRed = Color::Hex(0xe8304f);
  constexpr Vec2 kTape{480, 10};

  // Intro() finds its parts by the names given here, and ShowWhoIsComing looks up "Portrait" and
  // "Name", so a part renamed here must be renamed there.
  auto root = kit::Group(area, "BossWarning");
  kit::Picture(root, "Glare", {.color = kAlarmRed.WithAlpha(0.35f)});

  auto band =
      kit::Picture(root, "Band", {.at = {0, 2}, .size = {0, 64}, .color = kit::kInk.WithAlpha(0.85f)});
  // The tapes slide 40 to either side, and their width of 480 still covers 200 on both sides of
  // the middle.
  kit::Picture(band, "TapeAbove", {.size = kTape, .anchor = kit::kTop, .sprite = "BossTape"});
  kit::Picture(band, "TapeBelow", {.size = kTape, .anchor = kit::kBottom, .sprite = "BossTape"});

  auto words = kit::Group(band, "Words", {.at = {-62, 0}, .size = {210, 54}});
  kit::Label(
      words, "Warning",
      {.at = {0, 8}, .size = {190, 36}, .word = kWarningWord, .style = {28, Color::Hex(0xff5a70), 2.6f}});
  kit::WordOf(kit::Label(words, "Name", {.at = {0, -15}, .size = {200, 18}, .style = kit::kCaption}));
  // This sprite only holds the place: ShowWhoIsComing replaces it on a boss stage and hides the
  // portrait on others.
  kit::Picture(root, "Portrait", {.at = {108, 6}, .size = {128, 112}, .sprite = "Boss_4101301_Icon"});

  // No transition joins the two states, so "Intro" has to be played by its name.
  const auto screen = root->Add<Animator>(MakeController(
      {{.name = "Base",
        .states = {{"Off"}, {.name = "Intro", .clip = Intro(), .onEnter = ShowWhoIsComing}}}}));
  auto warning = root->Add<UIBossScreenWarning>();
  warning->Screen = screen;
  return warning;
}

}  // namespace content
