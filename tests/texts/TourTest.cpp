// Shows every text of the game in its own box, once for each language.
#include "battle/stage/ending/Ending.h"
#include "battle/stage/ending/EndingCuts.h"
#include "battle/stage/flow/GameHostBattle.h"
#include "battle/stage/hud/UIStageSelectorPopup.h"
#include "core/App.h"
#include "core/assets/UIElements.h"
#include "core/ui/UIHelpWindow.h"
#include "core/ui/UIService.h"
#include "core/ui/UISplash.h"
#include "core/ui/UIStringController.h"
#include "core/ui/UIWindowElement.h"
#include "data/GameData.h"
#include "data/Localize.h"
#include "data/ParseInfo.h"
#include "data/PhoneInfo.h"
#include "data/UserProperty.h"
#include "desktop/StandInCard.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/text/Format.h"
#include "engine/ui/Ui.h"
#include "lobby/LobbyRuler.h"
#include "lobby/Scene_World.h"
#include "lobby/SubScene_Lobby.h"
#include "lobby/UIAutoFunc.h"
#include "lobby/equip/UIEquipItemInfo.h"
#include "lobby/equip/UIEquipMicrowaveButton.h"
#include "lobby/lanes/UIBeastInfoWindow.h"
#include "lobby/lanes/UIMatantMachineWindow.h"
#include "lobby/lanes/UIMutantMachine.h"
#include "lobby/lanes/UINewBeastWindow.h"
#include "lobby/upgrades/UILevelAccountWindow.h"
#include "lobby/upgrades/UILevelCreateItem.h"
#include "meta/collections/UIBossLibraryStoryWindow.h"
#include "meta/options/UIAgreementEU.h"
#include "meta/options/UIAgreementKR.h"
#include "meta/options/UICloudService.h"
#include "meta/options/UIWindowForCloud.h"
#include "meta/shop/PackIds.h"
#include "meta/shop/PackWindows.h"
#include "meta/shop/UIShopPart.h"
#include "meta/tutorial/UIBeastLockTutorialWindow.h"
#include "meta/tutorial/UITutorial.h"
#include "platform/store/GameService.h"
#include "support/PlayTest.h"
#include "texts/Proofreader.h"

namespace {

using engine::Format;
using GameHost::GameDB;
using U = UserProperty;

// Each after the tab that it is reached through.
constexpr const char* kPages[] = {"Equip",  "Beast",   "Upgrade", "Create", "Battle",
                                  "Invent", "Rewards", "Quest",   "Book",   "Boss",
                                  "Shop",   "Gifts",   "Packs",   "Market", "Lobby"};

// A popup that only a long story would bring up. Its size is the one that its caller asks for.
struct Popup {
  int title, content;
  // One to three ids, from left to right. Popups switches the left button off for a single id, and
  // the middle one off for fewer than three.
  std::vector<int> buttons;
  int width, height;
  bool hasAmount = false;
};

const Popup kPopups[] = {
    {88000010, 88000011, {10}, 150, 100, true},
    {99000991, 99000020, {99000000, 99000980, 99000981}, 155, 100},
    {120000101, 120000102, {10}, 150, 130},
    {50710002, 120000001, {10}, 150, 105},
    {93000000, 93000001, {93000002, 13}, 165, 100},
    {93000000, 93000011, {93000002, 13}, 165, 130},
    {1901100, 1901105, {13, 1901107}, 150, 95},
    {1901100, 1901106, {13, 1901107}, 150, 140},
    {1901110, 1901111, {1901120, 12, 11}, 150, 115, true},
    {1901110, 1901114, {1901120, 10}, 150, 115, true},
    {1901120, 1901121, {1901120, 12}, 150, 100},
    {1901200, 1901201, {13, 1901200}, 150, 120, true},
    {1901400, 1901401, {1901402, 12}, 150, 90},
    {82000070, 82000071, {10}, 150, 140},
    {82000070, 82000072, {10}, 150, 95},
    {82000921, 82000922, {10}, 165, 105},
    {82000930, 82000932, {10}, 165, 105},
    {82000930, 82000934, {10}, 165, 105},
    {82000930, 82000935, {10}, 165, 105},
    {82000930, 82000936, {10}, 165, 115},
    {82000980, 82000981, {10}, 160, 120},
    {82000980, 82000982, {10}, 165, 110},
    {82000971, 82000977, {99000000}, 165, 125},
    {50780000, 50780010, {10}, 150, 95},
    {50780000, 50780011, {10}, 150, 95},
    {50780000, 50780012, {10}, 150, 95},
};

// Gets the game to the title and gives the player what the tests need. Start stops before the
// world is entered: Tour goes on through EnterWorld, the language test by the `world` command.
class TourTest : public PlayTest {
 protected:
  // At the title, with a player for whom every page is open but who has found nothing yet.
  void Start() {
    constexpr int kChannelThatSellsPacks = 15;
    // The setting and the save both have to be in place before Launch, which is handed the save's
    // path.
    engine::Settings::Override({{"channel", kChannelThatSellsPacks}});
    const Json save{{"Property_Tutorial", 2000}, {"Score_AccountLevel", 900}, {"Property_Gold", 1e15}};
    const auto file = folder.Path() / "save.json";
    engine::Files::Write(file, save.dump());
    Launch({.launch = {.save = file}});
    Play("until StartButton");
  }

  void OpenPage(const std::string& page) {
    // The tab must be on the screen to be tapped, which is why kPages puts a group's tab before
    // the pages within it: "Upgrade" taps UpgradeTab, and CreateTab can follow.
    Play("tap " + page + "Tab\n wait 0.2");
    // The store takes a moment to name its prices.
    if (page == "Packs") Play("wait 2");
  }

  static void Speak(eLang language) {
    // The phone's language is changed along with the app's, so that both give the same answer to
    // whoever asks.
    PhoneInfo::SetLanguage(language);
    App::Instance()->ChangeLanguage(language);
  }

  // Writes straight into the player's data. The calls from ReloadStatusValues on recompute and
  // announce what follows from it, so they have to come after the writes. Nothing here is undone,
  // so whatever needs a new player must be read before.
  static void OwnEverything() {
    for (const auto& [id, beast] : GameDB->BeastDic) {
      U::SetBeastDiscovery(id);
      U::BeastLevel.At(id) = 150;
    }
    // Each write goes to the key that the loop is visiting, so the container gains nothing while
    // it is walked.
    for (const auto& [type, level] : U::LobbyFuncLevel) U::LobbyFuncLevel.At(type) = 1;
    for (const auto& [item, level] : U::BattleFuncLevel) U::BattleFuncLevel.At(item) = 20;
    for (const auto& [type, invention] : U::InventLevel) U::InventLevel.At(type).Level = 55;
    U::MaxClearStage = 2000;
    GameDB->ReloadStatusValues();
    GameHost::onUpdateMaxClearStageMIC().Say();
    GameHost::LobbyRuler->RequestReloadBeastList();
    // Search::All takes in the rows that are switched off, so these have their strings made anew
    // as well.
    for (const auto& row : Lobby().Host()->GetAllInChildren<UILevelCreateItem>(engine::Search::All))
      row->InitializeStrings();
    U::Candy.Add(100000);
    U::Gold.Add(1e15);
  }

  // Needs a lobby that is already bound. EnterWorld waits for that before its first use.
  static SubScene_Lobby& Lobby() { return *LobbyRuler::LobbyBind(); }
  static UIService& UI() { return *App::Instance()->UI; }

 private:
  engine::TemporaryFolder folder;
};

// One tour for one language. The fixture is made anew for each parameter, so the reader starts
// empty and what it has seen adds up over a single language.
class Tour : public TourTest, public testing::WithParamInterface<eLang> {
 protected:
  // `player` tells two rounds over the same pages apart in complaints and picture names, as in
  // "Equip at first" and "Equip late".
  void Pages(const std::string& player) {
    for (const std::string page : kPages) {
      OpenPage(page);
      // These three are opened only as the way to the pages that come after them in kPages.
      if (page != "Upgrade" && page != "Rewards" && page != "Shop") reader.Read(page + " " + player);
    }
  }

  // Reads the window that has just been opened, and leaves it by the back key.
  void Window(const std::string& stop) {
    // Gives the window time to open before its labels are measured. The shorter wait below lets it
    // go before the next one is asked for.
    Play("wait 1.5");
    reader.Read(stop);
    Play("key Escape\n wait 0.3");
  }

  // Switches the object on directly, without the game's own way of opening it. It is left off
  // whatever it was before, so it should be handed over switched off.
  void Glimpse(Ref<Object> hidden, const std::string& stop) {
    hidden->SetActive(true);
    Play("frames 2");
    reader.Read(stop);
    hidden->SetActive(false);
  }

  // The tutorial's props are cleared away while the world loads.
  void EnterWorld() {
    Play("tap StartButton");
    // This wait ends as soon as the tutorial exists, while the world may still be loading. Waiting
    // for the world first would be too late for the copy.
    Game().WaitUntil([] { return GameHost::Bind && GameHost::Bind->Lobby && Lobby().Tutorial; }, 60,
                     "the lobby");
    const auto lesson = Lobby().Tutorial->LockDescriptWindow->Host();
    // The copy hangs under the help window's parent and not with the tutorial, so it is still
    // there to be read once the world has come.
    const auto copy = lesson->Clone(Lobby().HelpWindow->Host()->Parent());
    Game().WaitUntil([] { return App::Instance()->CurrentScene == eScene::World; }, 60, "the world");
    Play("wait 1");
    Glimpse(copy, "lock lesson");
  }

  // Words that take turns in one label.
  void InTurn(Ref<engine::Text> label, std::initializer_list<int> ids) {
    // A copy, as the label's own text is replaced in the loop and has to be put back after it.
    const std::string before = label->GetText();
    for (const int id : ids) {
      label->SetText(Filled(id));
      // The label may be switched off, or sit below something that is. ReadShown switches on what
      // is needed and then off again.
      reader.ReadShown(label->Host(), "in turn");
    }
    label->SetText(before);
  }

  // The video buttons of upgrades show only while gold is short.
  void Poor() {
    const double gold = U::Gold.Value();
    // Set before the pages are opened, so that they come up with no gold in hand. "Upgrade" is
    // again only the way to "Battle".
    U::Gold.SetValue(0);
    for (const std::string page : {"Beast", "Upgrade", "Battle"}) {
      OpenPage(page);
      if (page != "Upgrade") reader.Read(page + " poor");
    }
    // Restored before the lobby is opened, and the lobby is where the steps after this one start
    // from.
    U::Gold.SetValue(gold);
    OpenPage("Lobby");
  }

  void Windows() {
    InTurn(UI().loadingText, {130000105, 130000106, 130000107});
    InTurn(Lobby().AutoCreator->StateText, {51300040, 51300041, 51300042, 51300050, 51300051, 51300052});
    InTurn(Lobby().EquipMicrowaveButton->StateText->Host()->Get<engine::Text>(), {1901100, 1901101});
    InTurn(Lobby().CloudCheckWindow->ServerInfo, {82000973});
    Play("tap Option");
    // Window leaves by the back key, so the lobby is free again for the next tap. A window left
    // open here would lie over the buttons that later lines tap.
    Window("options");
    Lobby().HelpWindow->ShowWindow(50300010, 50609112);
    Window("lobby space help");
    Lobby().Host()->GetInChildren<UIEquipHelpWindow>(engine::Search::All)->ShowWindow(0, 0);
    Window("gear help");
    Lobby().BeastInfo->ShowWindow(kMightiest, {0, 40});
    Window("beast stats");
    Glimpse(Lobby().CloudCheckWindow->Host(), "cloud comparison");
    Glimpse(Lobby().firstIAPWindow->Host(), "first gift");
    // The last growth pack, with its beast.
    U::PurchasedGrowthPackages.assign(packs::orderGrowthPack.begin(), packs::orderGrowthPack.end() - 1);
    Glimpse(Lobby().growthIAPWindow->Host(), "growth pack");
    desktop::StandInCard::ShowVideo([](bool) {});
    Window("video");
    desktop::StandInCard::ShowPayment([](bool) {});
    Window("payment");
    Play("tap Achievements");
    Window("achievements");
    Play("tap Leaderboard");
    Window("records");
  }

  // Shows the window for each of the keys, with a picture of the last.
  void Each(const std::string& stop, Ref<Object> window, const std::vector<int>& keys,
            const std::function<void(int)>& show) {
    // The window stays open from key to key and is only filled anew, and ReadInside takes no
    // picture. The closing Window reads the whole screen, draws the last key and presses the back
    // key once, so `keys` must hold at least one.
    for (const int key : keys) {
      show(key);
      reader.ReadInside(window, stop);
    }
    Window(stop);
  }

  void Collections() {
    std::vector<int> beasts, species, levels, bosses;
    for (const auto& [id, beast] : GameDB->BeastDic) {
      beasts.push_back(id);
      // The machine's window is shown for each beast that is no mutant, the window for new beasts
      // for mutants too.
      if (!IsMutant(id)) species.push_back(id);
    }
    // Counts down, so that the picture, which is of the last key, shows level 2. That makes 99
    // windows.
    for (int level = 100; level >= 2; --level) levels.push_back(level);
    // Gives 4100301, 4101301 and so on up to 4109301, one for each land.
    for (int land = 0; land < 10; ++land) bosses.push_back(4100301 + 1000 * land);

    const auto machine = Lobby().MutantMachine->Window;
    Each("mutant machine", machine->Host(), species, [&](int id) { machine->ShowPopup(id, [] {}, [] {}); });
    Each("new beast", Lobby().NewBeast->Host(), beasts,
         [](int id) { Lobby().NewBeast->ShowWindow(id, 100, [] {}); });
    Each("level up", Lobby().AccountLevelUp->Host(), levels,
         [](int level) { Lobby().AccountLevelUp->ShowWindow(level, 100, 100, [] {}); });
    for (const int boss : bosses) {
      // The second id is the last of the boss's thousand: 4103301 / 1000 * 1000 is 4103000 in
      // whole numbers, and 999 more makes 4103999.
      Lobby().BossLibraryWindow->ShowWindow(boss, boss / 1000 * 1000 + 999);
      Window(Format("story {0}", boss));
    }
  }

  void Tooltips() {
    OpenPage("Equip");
    const auto tooltip = Lobby().EquipItemInfo;
    for (const auto& [id, gear] : GameDB->EquipItemDic) {
      // From the middle of the page it has the least room.
      tooltip->ShowItemInfo(0, 20, id, GameData::EquipItemMaxLevel);
      engine::Layout::Flush();
      Play("frames 3");
      // Only the tooltip changes from one item to the next, so the page around it is left to the
      // full reading after the loop, which also draws the last tooltip.
      reader.ReadInside(tooltip->Host(), "tooltip");
    }
    reader.Read("tooltip");
    OpenPage("Lobby");
  }

  void ReadPopup(const std::string& stop) {
    Play("frames 2");
    reader.Read("popup " + stop);
    // Switched off directly and not by one of its buttons, so nothing that a button would set
    // going is run. The blocker is a thing of its own and has to be dismissed as well, or it would
    // stay for the next popup.
    UI().PopupWindow->Host()->SetActive(false);
    UI().DismissBlocker();
  }

  void Popups() {
    // These are put up by the game's own functions, so their ids, sizes and buttons come from
    // there and need no entry in kPopups.
    const std::pair<const char*, Action> asked[] = {
        {"exit", [] { UI().ShowGameExitWindow([] {}); }},
        {"mutants", [] { Lobby().MutantMachine->ShowHelpWindow(); }},
        {"time attack", [] { UIStageSelectorPopup::ShowPopupRecordHelp(1901, 2000); }},
        {"jump", [] { UIStageSelectorPopup::ShowPopupStageMove([] {}, 1901, 2000); }},
        {"upload 1", UIOptionCloudPopup::ShowPopupFirstCloudUpload},
        {"upload 2", UIOptionCloudPopup::ShowPopupSecondCloudUpload},
        {"download 1", UIOptionCloudPopup::ShowPopupFirstCloudDownload},
        {"download 2", UIOptionCloudPopup::ShowPopupSecondCloudDownload},
        {"download 3", UIOptionCloudPopup::ShowPopupThirdCloudDownload},
        {"bought", UIShopPart::ShowGamePartSuccess},
        {"not bought", UIShopPart::ShowAlertCancel},
        {"purchase failed", [] { UIShopPart::ShowAlertFail({}); }},
    };
    for (const auto& [stop, show] : asked) {
      show();
      ReadPopup(stop);
    }

    // The supply box's offers, laid out as the box lays them out.
    for (const int offer : {50780001, 50780002, 50780003, 50780004, 50780005, 50780006}) {
      UI().ShowPopupWindow({.WidthSize = 150,
                            .HeightSize = 120,
                            .Title = Filled(50780000),
                            .Content = "\n" + Filled(offer) + "\n",
                            .Picture = engine::Sprite::Get("Icon_Supply_Meteo"),
                            .LBttnText = Filled(12),
                            .ShowGold = true,
                            .ResourceAmount = 1e15,
                            .RBActive = false,
                            .AdActive = true});
      ReadPopup(std::to_string(offer));
    }

    for (const auto& [title, content, buttons, width, height, hasAmount] : kPopups) {
      const size_t count = buttons.size();
      UI().ShowPopupWindow({.WidthSize = width,
                            .HeightSize = height,
                            .Title = Filled(title),
                            .Content = Filled(content),
                            .LBttnText = Filled(buttons.front()),
                            .MBttnText = Filled(buttons[count / 2]),
                            .RBttnText = Filled(buttons.back()),
                            .ShowCandy = hasAmount,
                            .LBActive = count > 1,
                            .MBActive = count > 2});
      ReadPopup(std::to_string(content));
    }
  }

  // Windows that the game makes from templates, and takes apart again.
  void Templates() {
    const UIElements& elements = *App::Instance()->UIElements;
    for (const auto& pattern : {elements.agreementKR->Host(), elements.agreementEU->Host()}) {
      const auto window = pattern->Clone(Lobby().Host());
      Play("wait 1");
      const auto sheets = window->Find("Canvas")->Children();
      // All sheets go off first, so that each Glimpse shows one alone and not under the others.
      for (const auto& sheet : sheets) sheet->SetActive(false);
      for (const auto& sheet : sheets) Glimpse(sheet, pattern->Name + " " + sheet->Name);
      // Taken away before the next template is cloned, or its sheets would share the lobby with
      // those of the next.
      engine::Destroy(window);
    }
    const auto ending = engine::Clone(elements.ending);
    ending->Initialize();
    for (const auto& cut : ending->Cuts) Glimpse(cut->Host(), "ending " + cut->Host()->Name);
  }

  // Whatever has been met nowhere else is a toast, or a part of one.
  void Toasts() {
    // The copy is made here and not asked of the splash, so it stays for the whole loop and goes
    // when it is destroyed at the end.
    const auto toast = engine::Clone(UI().Splash->RefSplashObj, UI().Splash->Host());
    toast->Host()->SetActive(true);
    // The list is complete before the loop starts, so the texts read inside it do not change what
    // is walked. It depends on all that was read before, so Toasts has to come last in the tour.
    for (const int id : reader.Unread()) {
      // Compares the thousands: 99100001 / 1000 is 99100, so ids from 99100000 to 99100999 are
      // left to Tips.
      if (id / 1000 == kTips / 1000) continue;
      toast->Text->SetText(Filled(id));
      reader.ReadInside(toast->Host(), "toast");
    }
    reader.Read("toast");
    engine::Destroy(toast->Host());
  }

  // They scroll past at any length, if they keep to one line.
  void Tips() {
    const auto sentence = Find<UIStringController>("Sentence");
    for (const auto& [id, words] : GameDB->LocalizeDic) {
      if (id / 1000 != kTips / 1000) continue;
      // Takes the words by their id, with placeholders left as they are, while Toasts fills them
      // in.
      sentence->ChangeStringID(id);
      reader.ReadInside(sentence->Host(), "tip");
    }
  }

  // With a long name in every placeholder.
  static std::string Filled(int id) {
    // One name given five times serves {0} to {4}. ComesFrom accepts any filling, so the filled
    // text still counts as its word when Unread is asked.
    const std::string& name = Localize::Word(kMightiest);
    return Format(Localize::Word(id), name, name, name, name, name);
  }

  // kMightiest is the id of a beast and of its name alike. Of kTips only the thousands are used.
  static constexpr int kMightiest = 1000351, kTips = 99100001;
  Proofreader reader;
};

// The order matters. The title is read before the world replaces it, and the new player's pages
// before OwnEverything, which cannot be taken back. ReadHidden runs again where there are new
// objects to find, and Toasts takes what is left over.
TEST_P(Tour, EveryTextFitsItsBox) {
  Start();
  Speak(GetParam());
  reader.Read("title");
  reader.ReadHidden();
  EnterWorld();
  Pages("at first");
  reader.ReadHidden();
  OwnEverything();
  Pages("late");
  Poor();
  Tips();
  Tooltips();
  Windows();
  Collections();
  Popups();
  Templates();
  reader.ReadHidden();
  Toasts();
}

// Makes a test for each language column, named after the language.
INSTANTIATE_TEST_SUITE_P(Texts, Tour, testing::ValuesIn(ParseInfo::kLocalizeColumns),
                         [](const auto& each) { return std::string(engine::EnumName(each.param)); });

TEST_F(TourTest, ChangingTheLanguageRedrawsEveryPage) {
  constexpr char kOld[] = "§";

  Start();
  // Every English word gets the mark before the world is built, so a label that still carries it
  // after the change to French was not redrawn.
  for (const auto& [id, words] : GameDB->LocalizeDic) GameDB->LocalizeDic.At(id).Word.At(eLang::EN) += kOld;
  Play("world");
  // A toast keeps the words it was said in, and the time attack says some as the curtain opens.
  Game().WaitUntil([] { return !App::Instance()->UI->Splash->IsActive(); }, 10, "the first words to go");
  OwnEverything();
  for (const std::string page : kPages) {
    OpenPage(page);
    Speak(eLang::FR);
    Play("frames 2");
    // Begins empty for each page, so a row repeated under one object name is reported once for the
    // page and not once for each copy.
    std::set<std::string> names;
    for (const auto& label : Object::FindAll<engine::Text>()) {
      if (label->GetText().find(kOld) != std::string::npos && names.insert(label->Host()->Name).second)
        ADD_FAILURE() << page << ": " << drive::PathOf(*label->Host()) << " still says " << label->GetText();
    }
    // Back to the marked words, so that the next page is opened in English and has something to
    // redraw.
    Speak(eLang::EN);
  }
}

}  // namespace
