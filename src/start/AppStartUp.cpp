// The application's making, and its start-up from the first frame to the title page.
#include "battle/actors/TroopPredefinedData.h"
#include "battle/stage/field/MapElements.h"
#include "core/App.h"
#include "core/GameHost.h"
#include "core/GetCountryISO.h"
#include "core/LoadingCurtain.h"
#include "core/LoginDays.h"
#include "core/assets/Assets.h"
#include "core/assets/BeastElements.h"
#include "core/assets/BossElements.h"
#include "core/assets/FXElements.h"
#include "core/assets/ResLoader.h"
#include "core/assets/ResourceLinker.h"
#include "core/assets/UIElements.h"
#include "core/pages/BuildInfo.h"
#include "core/sound/SoundSystem.h"
#include "core/ui/UIService.h"
#include "core/ui/UISplash.h"
#include "core/ui/UIWindowElement.h"
#include "data/GameData.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "meta/shop/IAPSystem.h"
#include "platform/AdManager.h"
#include "platform/store/CloudService.h"
#include "platform/store/GameService.h"
#include "start/GameHostStart.h"
#include "start/TitlePage.h"

#include "battle/stage/field/SpawnTemplate.h"
#include "battle/stage/projectile/ProjectilePlayerElements.h"
#include "meta/options/UIAgreementEU.h"
#include "meta/options/UIAgreementKR.h"
using namespace engine;

namespace {

// "Wreck_2100101" is 2100101.
int IdOf(const Object& linked) {
  // Only the second piece counts: "Wreck_2100101_B" would give the same id, while a name without
  // an underscore throws.
  const auto pieces = Split(linked.Name, '_');
  const auto id = pieces.size() > 1 ? ParseNumber<int>(pieces[1]) : std::nullopt;
  if (!id) throw std::invalid_argument("No id in the name of the template " + linked.Name);
  return *id;
}

void initializeResouceLinkerElement(const std::string& linker, Dictionary<int, Ref<Object>>& templates) {
  for (const auto& linked : Assets::GetElement<ResourceLinker>(linker)->LinkList) {
    templates.Add(IdOf(*linked), linked);
  }
}

void initializeTroopResouceLinkerElement(const std::string& linker, Dictionary<int, TroopDB>& troops) {
  for (const auto& linked : Assets::GetElement<ResourceLinker>(linker)->LinkList) {
    // Each linked troop has to carry this component, as the result is dereferenced at once.
    const TroopPredefinedData& data = *linked->Get<TroopPredefinedData>();
    troops.Add(IdOf(*linked), {.Template = linked,
                               .CoverageRegion = data.CoverageRegion,
                               .Size = data.Size,
                               .Role = data.Role,
                               .FireType = data.FireType,
                               .OneTimeShootCount = data.OntTimeShootCount});
  }
}

}  // namespace

void App::EditorMain(EditorApp* editor) {
  Assets::LoadLevelAdditive("App", [editor] {
    // Set before the scene becomes active, because that change starts the chain which later tests
    // Editor to decide whether main runs.
    Instance()->Editor = editor;
    Scenes::SetActive("App");
  });
}

App::App() : steps{&App::created, &App::startEnding, &App::finishEnding} {
  IAPSystem = std::make_shared<Pellowick::Service::IAPSystem>();

  GameService = std::make_shared<Pellowick::Service::GameService>();

  // The leading :: names the class, since App's member of the same name hides it here.
  CloudService = std::make_shared<::CloudService>();

  nameLanguages();
}

void App::created() {
  GameHost::Create();
  AdManager::Instance()->ReportEvent("startapp_loading", "first_time", 0);
  KestruneTools::ResLoader::Instance();
  UI->MakeBlackOutScreen();
  PhoneInfo::InitializePlatform();
  UI->PopupWindow->Host()->SetActive(false);
  Input::MultiTouch = false;
  CurrentScene = eScene::Initialize;
  HoldBackKey();  // until the title page clears it
  PhoneInfo::InitializeScreenInfo();
  BattleCamera->SetEnabled(false);
  Clock::TargetFrameRate = 60;
  // Carries the start-up on: the first change of the active scene runs activated, and Once keeps
  // later changes from starting it again.
  Once(Scenes::OnActiveChanged(), [app = Ref(this)] { app->activated(); });
  UI->DismissBlocker();
}

void App::activated() {
  // Watched from here on, since the data-check popup and the consent windows answer the key too.
  if (!PhoneInfo::IsIPhone) {
    StartRoutine(EveryFrame([this] {
      if (Input::KeyReleased(KeyCode::Escape)) Guarded("The back key", [this] { onBackKey(); });
    }));
  }
  // main follows only when operateSystem has finished. With an editor attached the same
  // preparation runs, but no title page opens.
  StartGlobalRoutine(operateSystem(), [app = Instance()] {
    if (!app->Editor) app->main();
  });
}

Routine App::operateSystem() {
  // The elements fetched below come out of the loaded assets, so nothing else may start before the
  // loader, first touched in created, is done.
  co_await WaitUntil([] { return KestruneTools::ResLoader::Instance()->loadAllAssetsDone; });
  BuildInfo::Initiaize();
  Sound->Creation();
  co_await InitializeElements();

  UI->Initialize();
  co_await UnseenFrames();
  UI->MakeBlackOutScreen();
  co_await UnseenFrames();

  // Needs InitializeElements to have run, because it goes through the key ids of BeastElements.
  loadGameData();
  co_await RealSecondsExactly(0.1f);
  if (isCorrectTable) {
    co_await UnseenFrames();
  } else {
    // The black screen is lifted so that the popup from loadGameData can be seen and answered. The
    // wait ends when a retry from that popup reads the tables successfully.
    UI->ClearBlackOutScreen();
    co_await NextFrame();
    co_await WaitUntil([this] { return isCorrectTable; });
    co_await NextFrame();
  }

  co_await ProcessAgreements();
  co_await UnseenFrames();

  UI->MakeBlackOutScreen();
  LoadingCurtain->Initialize();
  co_await UnseenFrames();
  LoadingCurtain->FinishInitialize();
  co_await UnseenFrames(2);
}

Routine App::InitializeElements() {
  co_await UnseenFrames();

  GameData& data = *GameHost::GameDB;
  // The templates go into GameDB under the id in their names, so two templates of one kind must
  // not share an id.
  initializeResouceLinkerElement("WreckResourceLinker", data.WreckDic);
  initializeResouceLinkerElement("BollardResourceLinker", data.BollardDic);
  initializeResouceLinkerElement("ProbResourceLinker", data.ProbDic);
  initializeTroopResouceLinkerElement("TroopResourceLinker", data.TroopDBDic);

  FXElements = Assets::GetElement<::FXElements>("FXElements");
  UIElements = Assets::GetElement<::UIElements>("UIElements");
  BeastElements = Assets::GetElement<::BeastElements>("BeastElements");
  BossElements = Assets::GetElement<::BossElements>("BossElements");
  MapElements = Assets::GetElement<::MapElements>("MapElements");

  SpawnElements = Assets::GetElement<SpawnTemplateElements>("SpawnTemplateElements");

  ProjectilePlayerElements = Assets::GetElement<::ProjectilePlayerElements>("ProjectilePlayerElements");

  BeastElements->InitializeElement();
  BossElements->InitializeElement(data.BossDic);
  MapElements->InitializeElement();

  SpawnElements->InitializeElement();
  UIElements->InitializeElement();
  co_await UnseenFrames();
}

void App::loadGameData() {
  try {
    isCorrectTable = GameHost::GameDB->ParseTables();
  } catch (const std::exception& error) {
    // A missing table deserves the same popup as a damaged one.
    Log::Exception("Reading the tables", error);
    isCorrectTable = false;
  }
  // Done after a failed read too, and before the popup is shown.
  ChangeLanguage(PhoneInfo::Language());
  if (!isCorrectTable) {
    // The popup's answer runs this whole method again, so a retry that fails shows the popup once
    // more.
    UI->ShowCheckDataPopup([app = Ref(this)] { app->retrySoon([app] { app->loadGameData(); }); });
    return;
  }
  // Reached only with good tables. It adds the battle template to each beast's row, so every id in
  // the list needs a row in BeastDic.
  for (int id : BeastElements->KeyIDList) {
    GameHost::GameDB->BeastDic.At(id).BattleTemplate = BeastElements->GetBattleTemplate(id);
  }
}

Routine App::ProcessAgreements() {
  if (!PhoneInfo::IsKRAgreementAccepted()) {
    // Any system language but KR counts as agreed, and the window and the push result are skipped.
    IsAgreedKR = PhoneInfo::SystemLanguage() != eLang::KR;
    if (!IsAgreedKR) {
      UI->ClearBlackOutScreen();
      Clone(UIElements->agreementKR, Host())->Host()->SetActive(true);
      UI->SetUIRatio();
      co_await WaitUntil([this] { return IsAgreedKR; });
      co_await NextFrame();
      UI->ShowPushConsentResult(/*forceAgree=*/true);
      // Holds the EU question back until the push result has left the screen.
      co_await WaitUntil([this] { return !UI->Splash->IsActive(); });
    }
  }
  if (PhoneInfo::IsEUAgreementAccepted()) co_return;

  // An empty code means no answer yet. "DE" ends the wait at once, while the word "empty" ends it
  // only when the code by locale is there to stand in.
  co_await WaitUntil([this] {
    const std::string& code = GetNativeInfo->CountryISOCode();
    return !code.empty() && (code != "empty" || !GetNativeInfo->CountryISOCodeByLocale().empty());
  });
  co_await SecondsExactly(0.1f);

  // A country outside the EU counts as agreed and opens no window; otherwise start-up stays here
  // until the flag turns true.
  IsAgreedEU = !PhoneInfo::IsEUCountry();
  if (!IsAgreedEU) {
    UI->ClearBlackOutScreen();
    Clone(UIElements->agreementEU, Host())->Host()->SetActive(true);
    UI->SetUIRatio();
    co_await WaitUntil([this] { return IsAgreedEU; });
  }
}

void App::main() {
  // Not awaited, so the title page opens while the player's data may still be loading.
  StartRoutine(InitializeUserProperty());
  Page::Open<TitlePage>(this);
  // The title is made behind the black screen.
  LeaveFrameUnseen();
}

Routine App::InitializeUserProperty() {
  UserProperty::InitializeUserProperty();
  UserProperty::LoadUserProperty();
  // The return of LoadUserProperty does not mean that loading is over; the flag does. The steps
  // below stay behind this wait so that none of them works on half-loaded data.
  co_await WaitUntil([] { return UserProperty::IsLoadProcessFinished; });

  GameHost::GameDB->ReloadStatusValues();
  ApplyUserSetting();
  UpdateLoginData();
}
