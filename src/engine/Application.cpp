/*
 * Runs one frame of the game in a fixed order and keeps the two flags that the window loop polls,
 * for the background and for quitting. Each stage of Step works on what the stages before it left,
 * so moving one changes what components see within a frame.
 */
#include "engine/Application.h"

#include "engine/animation/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Files.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

bool isInBackground = false;
bool wantsToQuit = false;

}  // namespace

void Application::Step(double realSeconds) {
  Lifecycle& lifecycle = Lifecycle::Get();
  Clock::Advance(realSeconds);
  Files::ReportWrites();
  lifecycle.ChangeScenes();
  Input::BeginFrame();
  PointerRouter::Dispatch();
  lifecycle.RunStartHooks();
  lifecycle.RunUpdates();
  lifecycle.RunDelayedCalls();
  detail::ResumeRoutines();
  Animator::StepAll();
  Collider::ReportContacts();
  ParticleSystem::StepAll();
  // A second pass, for components that came up during the updates, routines and events above:
  // their start hooks run before the late updates.
  lifecycle.RunStartHooks();
  lifecycle.RunLateUpdates();
  detail::ResumeEndOfFrameRoutines();
  // After the end-of-frame routines, which can still reach objects doomed in this frame. Canvases
  // and layout follow, so they are worked out without those objects.
  lifecycle.DestroyDoomed();
  Canvas::FitAll();
  Layout::Flush();
}

void Application::SetInBackground(bool inBackground) {
  // A repeated notice of the same state ends here, so components hear only of changes.
  if (std::exchange(isInBackground, inBackground) == inBackground) return;
  for (const auto& component : Object::FindAll<Component>()) {
    // Each component is guarded separately, so that one failure doesn't cost the others their
    // notice.
    Guarded("the background notice", [&] { component->OnApplicationPause(inBackground); });
  }
  // A game in the background may be ended without a word: what it saved going there is on the disk first.
  if (inBackground) Files::WaitForWrites();
}

bool Application::IsInBackground() { return isInBackground; }

void Application::Quit() { wantsToQuit = true; }

bool Application::WantsToQuit() { return wantsToQuit; }

}  // namespace engine
