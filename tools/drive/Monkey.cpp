/*
 * Plays the game at random: each Act draws one deed by weight, and the deed feeds input, moves the
 * clock or just lets frames pass. Touches go through press, which refuses those that would quit
 * the game and writes the rest to the trail. The finger may stay down from one deed to the next,
 * so deeds that press call LetGo first. Points come mostly from somewhere, which favours the page
 * held in interest for a while.
 */
#include "drive/Monkey.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "battle/actors/Wreck.h"
#include "battle/stage/field/BattleWreckGenerator.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/loot/BattleSupplyBox.h"
#include "core/App.h"
#include "data/Localize.h"
#include "data/UserProperty.h"
#include "data/Words.h"
#include "drive/Targets.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "engine/ui/Ui.h"
#include "lobby/BeastSpirit.h"
#include "lobby/LobbyRuler.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIBeastTrash.h"
#include "lobby/lanes/UIBeastLaneSlot.h"
#include "lobby/lanes/UIMutantMachine.h"
#include "meta/options/UIWindowForCloud.h"

namespace drive {
namespace {

using namespace engine;

// The longest step that the game takes whole.
constexpr double kSlowFrame = 0.1;

bool IsInWorld() { return App::Instance()->CurrentScene == eScene::World; }

// Looks at the widget that would receive the click, not at the one touched, since a touch on a
// label may belong to the button around it. The label is compared with the localised word, so this
// works in whichever language is set.
bool LeadsToQuitting(Ref<Object> touched) {
  const auto button = PointerRouter::Listener(touched, Pointer::Click);
  if (!button) return false;
  // After taking the cloud's save there is nothing left to do but quit.
  if (IsInWorld() && button == LobbyRuler::LobbyBind()->CloudCheckWindow->SelectServer->Host()) return true;
  const auto label = button->GetInChildren<Text>();
  return label && label->GetText() == Localize::Word(word::kExitGame);
}

// Aims at the middle of the collider, which is what a touch has to meet, and not at the object's
// position.
Vec2 OnScreen(const Beast& beast) {
  return App::Instance()->LobbyCamera->WorldToScreen({beast.Coll2D()->Bounds().Center(), 0});
}

Vec2 OnScreen(const Object& object) { return App::Instance()->LobbyCamera->WorldToScreen(object.Position()); }

}  // namespace

void Monkey::Act() {
  // The weights add up to 1000, so a draw cannot end without a deed. A draw of 500 leaves 34 after
  // tap, then falls below zero at tapAgain. Whoever changes one weight must balance it with
  // another.
  static constexpr std::pair<void (Monkey::*)(), int> kPerThousand[] = {
      {&Monkey::tap, 466},      {&Monkey::tapAgain, 90},   {&Monkey::hold, 30},
      {&Monkey::drag, 120},     {&Monkey::carryBeast, 80}, {&Monkey::leaveFingerDown, 40},
      {&Monkey::turnWheel, 40}, {&Monkey::escape, 55},     {&Monkey::minimise, 15},
      {&Monkey::loseFocus, 5},  {&Monkey::setClock, 10},   {&Monkey::idle, 33},
      {&Monkey::topple, 15},    {&Monkey::draw, 1}};

  int lot = below(1000);
  for (const auto& [deed, weight] : kPerThousand) {
    if ((lot -= weight) < 0) return (this->*deed)();
  }
}

// The finger

void Monkey::TapTarget() {
  LetGo();
  // Pays no heed to interest. The argument anywhere() is worked out even when a widget was found,
  // so it uses up two numbers from luck either way.
  press(PointOnAnyWidget(luck).value_or(anywhere()), "tap");
  LetGo();
}

void Monkey::LetGo() {
  if (!Input::TouchHeld()) return;
  Input::Feed::Release();
  frames(1);
}

void Monkey::tap() {
  LetGo();
  press(somewhere(), "tap");
  LetGo();
}

void Monkey::tapAgain() {
  LetGo();
  // Another widget may have come up at that point since, so this goes through the same check for
  // quitting as a first press.
  press(lastPress, "tap again");
  LetGo();
}

void Monkey::hold() {
  LetGo();
  if (!press(somewhere(), "hold")) return;
  // The long one locks a beast.
  pass(chance(0.1f) ? 5.5 : 1.5 * luck.Value());
  LetGo();
}

void Monkey::drag() {
  LetGo();
  const Vec2 from = somewhere(), to = somewhere();
  if (!press(from, "drag")) return;
  glide(from, to);
  // In about one case in seven the finger stays down, and deeds that do not call LetGo, such as
  // Escape or the wheel, then happen in mid-drag.
  if (chance(0.85f)) LetGo();
}

// Left to chance, too few beasts would come down where something happens to them.
void Monkey::carryBeast() {
  LetGo();
  if (!IsInWorld() || GameHost::LobbyRuler->Babies.empty()) return drag();

  const auto& babies = GameHost::LobbyRuler->Babies;
  const auto lobby = LobbyRuler::LobbyBind();
  const auto beast = babies[below(babies.size())];
  // One lane slot, and either the trash or the machine. Each other beast of the same species is
  // added below: with two of them there are four goals, so half of the carries end on a like
  // beast.
  std::vector<Vec2> goals{
      OnScreen(*lobby->LaneSlots.At(below(SubScene_Lobby::kLaneSlotCount))->Host()),
      OnScreen(*(chance(0.5f) ? lobby->BeastTrash->Host() : lobby->MutantMachine->Host()))};
  for (const auto& other : babies) {
    if (other != beast && SpeciesOf(other->ID()) == SpeciesOf(beast->ID())) goals.push_back(OnScreen(*other));
  }

  const Vec2 from = OnScreen(*beast);
  if (!press(from, "carry")) return;
  glide(from, goals[below(goals.size())]);
  if (chance(0.85f)) LetGo();
}

void Monkey::leaveFingerDown() {
  LetGo();
  press(somewhere(), "press");
}

// False means that nothing happened: no frame, no note, and lastPress is unchanged. Callers that
// go on to glide or hold must stop then.
bool Monkey::press(Vec2 point, std::string_view what) {
  const auto touched = PointerRouter::Pick(point);
  if (LeadsToQuitting(touched)) return false;

  // An empty rectangle at the point gives the coordinates in the form that the look command lists,
  // so the trail can be compared with it.
  const Json place = RectangleOf({point, point});
  // Noted before the input is fed, so the trail already names the deed if the frame fails.
  note(fmt::format("{} {},{} {}", what, place[0].dump(), place[1].dump(), touched ? PathOf(*touched) : ""));
  // One touch in five picks a new interest. The climb ends at the nearest parent whose name ends
  // in "Page", or at null, which leaves no interest.
  if (!interest && touched && chance(0.2f)) {
    // The page that it is on, if it is on one.
    interest = touched;
    while (interest && !interest->Name.ends_with("Page")) interest = interest->Parent();
  }
  Input::Feed::Press(lastPress = point);
  frames(1);
  return true;
}

void Monkey::glide(Vec2 from, Vec2 to) {
  // A drag counts from where it is first noticed, so the first move is a short one.
  constexpr float kFirstMove = 40;

  const Json place = RectangleOf({to, to});
  note(fmt::format("move {},{}", place[0].dump(), place[1].dump()));
  // Over a distance of 200 the finger stops at 40, 100 and 200, with a frame after each.
  for (const Vec2 point : {MoveTowards(from, to, kFirstMove), Lerp(from, to, 0.5f), to}) {
    Input::Feed::Move(point);
    frames(1);
  }
  frames(below(2));
}

// Everything else

void Monkey::turnWheel() {
  note("wheel");
  Input::Feed::Wheel(somewhere(), static_cast<float>(below(21) - 10));
  frames(1);
}

void Monkey::escape() {
  // With a page of interest only three in ten of these deeds press Escape, so the page tends to
  // stay open longer.
  if (interest && chance(0.7f)) return drag();
  note("Escape");
  for (const bool isDown : {true, false}) {
    Input::Feed::Key(KeyCode::Escape, isDown);
    frames(1);
  }
}

void Monkey::minimise() {
  const TimeSpan span = anyLeap();
  note(fmt::format("away {:.0f}", span.TotalSeconds()));
  Input::Feed::Cancel();
  Application::SetInBackground(true);
  Clock::Skip(span);
  Application::SetInBackground(false);
  frames(1);
}

void Monkey::loseFocus() {
  note("lose focus");
  Input::Feed::Cancel();
  frames(1);
}

void Monkey::setClock() {
  const TimeSpan span = anyLeap();
  note(fmt::format("clock {:+.0f}", span.TotalSeconds()));
  // Unlike minimise, this moves the clock while the game is in the foreground and leaves a held
  // finger down.
  Clock::Skip(span);
  frames(1);
}

void Monkey::idle() {
  note("idle");
  pass(chance(0.05f) ? 15 : 2 * luck.Value());
}

// No player can do this, but it brings stage changes, fireworks and the ending among the other things.
void Monkey::topple() {
  // The objects used below belong to the world scene, so that test comes first. Tutorials, pauses
  // and stage changes are left alone.
  if (!IsInWorld() || UserProperty::IsOnTutorial() || App::Instance()->IsPaused() ||
      GameHost::IsStageChanging)
    return;
  note("topple");
  for (const auto wrecks = GameHost::BattleWreckGenerator->GenerateWrecks; const auto& wreck : wrecks) {
    // The damage equals what is left of HP, and wrecks that are already down are passed over. No
    // frame runs here; the next deed brings it.
    if (wreck->IsLive() && wreck->Stat.HP > 0) wreck->ReceiveDamage(wreck->Stat.HP);
  }
}

// Poses, particles and lines of text are worked out only for a frame that is drawn.
void Monkey::draw() {
  note("draw");
  Screen::Capture(54, 96);
}

void Monkey::frames(int count) {
  // Half of the steps last 1/60 s, a quarter 1/30 s and a quarter the slowest frame, so uneven
  // frame rates are tried as well.
  constexpr double kSteps[] = {1.0 / 60, 1.0 / 60, 1.0 / 30, kSlowFrame};
  for (int i = 0; i < count; ++i) Application::Step(kSteps[below(std::size(kSteps))]);
}

void Monkey::pass(double seconds) {
  // Rounds up to whole steps: 0.25 s becomes three steps, 0.3 s in all.
  for (; seconds > 0; seconds -= kSlowFrame) Application::Step(kSlowFrame);
}

void Monkey::note(std::string deed) {
  constexpr size_t kRemembered = 20;
  trail.push_back(fmt::format("{}: {}", Clock::Frame(), deed));
  Log::Debug("[Monkey] " + trail.back());
  if (trail.size() > kRemembered) trail.pop_front();
}

// The braces fix the order of the two draws, x before y, so the same luck gives the same point.
Vec2 Monkey::anywhere() { return kScreenSize * Vec2{luck.Value(), luck.Value()}; }

Vec2 Monkey::somewhere() {
  // Interest is dropped on average after some fifty calls. If its page offers no widget, the
  // choice goes on below as if there were none.
  if (chance(0.02f)) interest = nullptr;
  if (const auto point = interest ? PointOnAnyWidget(luck, interest) : std::nullopt) return *point;

  // Out of 100 points that get here, 80 go to a widget and 8 anywhere. The other 12 go, in the
  // world scene, to the supply box or a beast.
  if (chance(0.8f)) return PointOnAnyWidget(luck).value_or(anywhere());
  if (chance(0.4f) || !IsInWorld()) return anywhere();

  // What takes touches without being a widget: the supply box and the lobby's beasts.
  if (!supplyBox) supplyBox = Object::FindAll<BattleSupplyBox>(Search::All).at(0);
  if (supplyBox->SupplyBoxState == eSupplyBoxState::Active && chance(0.5f)) {
    return App::Instance()->BattleCamera->WorldToScreen(supplyBox->Host()->Position());
  }
  const auto& babies = GameHost::LobbyRuler->Babies;
  return babies.empty() ? anywhere() : OnScreen(*babies[below(babies.size())]);
}

// From a second to three years, every order of magnitude as likely as the next.
TimeSpan Monkey::anyLeap() {
  // A draw of 0 gives 1 s, 0.5 gives 10,000 s, and close to 1 it nears 100 million s. Four leaps
  // in ten go back in time.
  const double seconds = std::pow(10.0, 8.0 * luck.Value());
  return TimeSpan::FromSeconds(chance(0.4f) ? -seconds : seconds);
}

}  // namespace drive
