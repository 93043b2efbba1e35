/*
 * Selecting a tab recolours the buttons, toggles each tab's objects, sets the lobby camera's clip
 * planes and plays a sound. Clicks, RequestActiveTab() and the default choice in OnStart() all end
 * in OnActiveTab(), which keeps the selection in currentButton.
 */
#include "core/ui/UITabMenu.h"

#include "core/App.h"
#include "core/FloorsAbove.h"
#include "core/Layout.h"
#include "data/PhoneInfo.h"
#include "engine/ui/Ui.h"

namespace {

constexpr int kPaidTab = 1;
constexpr UITabMenu::CameraPlane kWholeLobby{.NearPlane = layout::kNearClip, .FarPlane = layout::kFarClip};

}  // namespace

void UITabMenu::OnCreated() {
  for (const TabGroup& tab : TabElements) {
    tab.Button->OnClick.Add([self = Ref(this), button = tab.Button] { self->OnActiveTab(button); });
  }
  if (IsShopTab) GetButtonIndex(kPaidTab)->Host()->SetActive(core_above::Platform->SellsForMoney());
}

void UITabMenu::OnStart() {
  // Code may have chosen a tab already.
  if (currentButton) return;
  RequestActiveTab(
      IsShopTab && PhoneInfo::IsEnableNetwork() && core_above::Platform->SellsForMoney() ? kPaidTab : 0);
}

void UITabMenu::OnActiveTab(Ref<engine::Button> bttn) {
  for (const TabGroup& tab : TabElements) {
    const bool isSelected = tab.Button == bttn;
    tab.Button->Image->Color = isSelected ? SelectedColor : NoSelectedColor;
    for (const auto& object : tab.ActiveObjs) object->SetActive(isSelected);
    for (const auto& object : tab.DeactiveObjs) object->SetActive(!isSelected);
    if (!isSelected) continue;

    // With CutPlane off, the tab's own NearPlane and FarPlane are ignored.
    const CameraPlane& planes = tab.CameraInfo.CutPlane ? tab.CameraInfo : kWholeLobby;
    const auto camera = App::Instance()->LobbyCamera;
    camera->Near = planes.NearPlane;
    camera->Far = planes.FarPlane;
    App::PlayUISound(tab.OnActiveSoundName.empty() ? "Lobby_WindowOpen" : tab.OnActiveSoundName);
  }
  // Compared before currentButton is updated, or no change would ever be seen. Pressing the
  // selected tab again repeats the sound but not this call.
  if (bttn != currentButton) core_above::Platform->ShowInter();
  currentButton = bttn;
}
