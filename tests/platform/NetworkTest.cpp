/*
 * Runs the game's network clients against a local server whose answers each test bends: errors,
 * delays, broken bodies, refusals and altered files. The first tests cover the time, the area and
 * the cloud archive. The package tests repeat a start-up's update and count how often a file is
 * requested, then look at what was kept on disk. Settings redirect the addresses to the server,
 * and requests are drained as they are read, so each check sees only what came since the last one.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/assets/ResLoader.h"
#include "engine/crypto/Sha1.h"
#include "engine/package/Manifest.h"
#include "engine/package/Package.h"
#include "engine/storage/Settings.h"
#include "platform/archive/PlatformClients.h"
#include "platform/sdk/NimbraSdk.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Nimbra;
using httplib::Request;
using httplib::Response;
using KestruneTools::ResLoader;
using testing::ElementsAre;
using namespace std::chrono_literals;

class NetworkTest : public EngineTest {
 protected:
  // All these services lead to one server, so a handler can tell requests apart by their path
  // alone.
  static void pointAt(const LoopbackServer& server) {
    for (const char* name :
         {"vendorInfo", "publisherInfo", "plainInfo", "geolocation", "platformService", "remoteConfig"}) {
      engine::Settings::Override({{"addresses", {{name, server.Address()}}}});
    }
  }

  // Taking the requests also empties the server's list, so calling this twice never reports a
  // request twice.
  static std::vector<std::string> targetsOf(LoopbackServer& server) {
    std::vector<std::string> targets;
    for (const auto& request : server.TakeRequests()) targets.push_back(request.target);
    return targets;
  }

  // The server's time, or the error.
  static std::string askTheTime() {
    // Both callbacks write to this local by reference, which is why the function waits until one
    // of them has answered before it returns.
    std::optional<std::string> outcome;
    NimbraSdk::Instance()->GetNTP([&](int64_t seconds) { outcome = std::to_string(seconds); },
                                  [&](Text error) { outcome = error; });
    LoopbackServer::RunUntil([&] { return outcome.has_value(); });
    return *outcome;
  }
};

TEST_F(NetworkTest, EndpointsAreTriedInOrderThroughA404ATimeOutAndAMalformedBody) {
  // The handler runs on the server's side while the test changes this flag, hence the atomic.
  std::atomic<bool> plainTextIsSound = false;
  LoopbackServer server([&](const Request& request, Response& response) {
    if (request.path == "/api/game_content/server_info") response.status = 404;
    if (request.path == "/inner/user/server_info" && !plainTextIsSound)
      std::this_thread::sleep_for(std::chrono::seconds(3));
    // Whatever is not sound gets a JSON text that is cut off. The second endpoint sleeps for 3
    // seconds against a time-out of 2, so in the first round it fails by time and the third by its
    // body.
    response.body = request.path == "/json"                       ? R"({"city": "Pebbleton", "net": null})"
                    : request.path == "/info" && plainTextIsSound ? "1.2.3.4&x=y|1700000000.75"
                                                                  : "{\"data\": 7";
  });
  pointAt(server);
  engine::Settings::Override({{"requestTimeOut", 2}});

  EXPECT_EQ(askTheTime(), NJson::kMalformed);
  EXPECT_THAT(targetsOf(server),
              ElementsAre("/api/game_content/server_info", "/inner/user/server_info", "/info"));

  plainTextIsSound = true;
  // The fraction of 1700000000.75 is dropped.
  EXPECT_EQ(askTheTime(), "1700000000");
  // Throws away the requests for the time, so that only the request for the area is left to
  // compare.
  server.TakeRequests();
  std::string city;
  NimbraSdk::Instance()->GetArea([&](const AreaData& area) { city = area.city; },
                                 [&](Text error) { city = error; });
  LoopbackServer::RunUntil([&] { return !city.empty(); });
  EXPECT_EQ(city, "Pebbleton");
  // The part before the bar in the earlier answer is used again without another request for it.
  // Its & and = are escaped; left as they are, x=y would be read as a second parameter.
  EXPECT_THAT(targetsOf(server), ElementsAre("/json?ip=1.2.3.4%26x%3Dy"))
      << "the address is cached, and escaped";
}

TEST_F(NetworkTest, OverseasTheTimeComesFromADateHeader) {
  LoopbackServer server([](const Request& request, Response& response) {
    if (request.path != "/none")
      response.set_header("date", request.path == "/bad" ? "soon" : "Tue, 14 Nov 2023 22:13:20 GMT");
  });
  NimbraSdk::Instance();
  auto site = [&](const char* path) { return server.Address() + path; };
  // The sites are tried in order: the first sends a date that cannot be read, the second none, and
  // the third one that equals 1700000000 seconds.
  engine::Settings::Override(
      {{"channel", 2}, {"addresses", {{"dateSites", {site("/bad"), site("/none"), site("/good")}}}}});
  EXPECT_EQ(askTheTime(), "1700000000");
}

TEST_F(NetworkTest, WithDefaultSettingsThereIsNowhereToConnect) {
  EXPECT_EQ(askTheTime(), "No address is set");
}

TEST_F(NetworkTest, AFailedSyncKeepsItsEntriesUnlessNewerOnesCame) {
  std::atomic<bool> accepts = false;
  LoopbackServer server([&](const Request&, Response& response) {
    response.body = accepts ? R"({"ret": "ok"})" : R"({"ret": "busy"})";
  });
  pointAt(server);
  bool isSyncing = false;
  auto archive = QVRCloudArchive::Create();
  archive->Initialize(7, "token", [&] { isSyncing = true; }, [&] { isSyncing = false; });
  // Waits for the running sync to end, then gives each request as its content and its work mark.
  auto sent = [&] {
    LoopbackServer::RunUntil([&] { return !isSyncing; });
    std::vector<std::string> lines;
    for (const auto& request : server.TakeRequests()) {
      Json data = Json::parse(request.body).at("data");
      lines.push_back(data.value("content", "") + " " + data.value("work", ""));
    }
    return lines;
  };

  archive->SetArchiveData("a", 1, "old a");
  archive->SetArchiveData("b", 1, "b");
  archive->TrySync();
  // This newer value comes while the first sync is still under way. The server refuses that sync,
  // which stops after one request, and the old value must not be put back over the new one.
  archive->SetArchiveData("a", 2, "new a");
  EXPECT_THAT(sent(), ElementsAre("old a do"));
  accepts = true;
  archive->TrySync();
  // The next sync sends the new value of a and the b that was never sent. Every entry but the last
  // is marked do, the last one end; after that nothing is left to send.
  EXPECT_THAT(sent(), ElementsAre("new a do", "b end"));
  archive->TrySync();
  EXPECT_THAT(sent(), ElementsAre());
}

class PackageHostTest : public NetworkTest {
 protected:
  PackageHostTest() { pointAt(server); }

  // Runs the start-up's update, and returns how often the file was asked for.
  int start() {
    // A new loader for each call stands for a new start of the game, while the files on disk stay
    // as they were.
    auto loader = Object::Create("Loader")->Add<ResLoader>();
    LoopbackServer::RunUntil([&] { return loader->loadAllAssetsDone; });
    return static_cast<int>(std::ranges::count(targetsOf(server), "/Games/vekt/android/v1/" + name));
  }

  static std::string shipped(const std::string& file) {
    return *engine::Files::Read(engine::Package::ShippedFolder() / file);
  }

  // What the manifest lists, and what is sent for it.
  std::string version = "7", name = "news/today", listed = "fresh", served = listed;
  // The handler reads these while the test sets them, so they are atomic.
  std::atomic<bool> drips = false, stopping = false;
  // Declared last on purpose: members are destroyed in reverse order, so the server goes before
  // the strings and flags its handler reads.
  LoopbackServer server{[this](const Request& request, Response& response) {
    if (request.path.ends_with("versionData3")) {
      response.body = Json{{"version", "v1"}, {"resVersion", version}}.dump();
    } else if (request.path.ends_with(".version")) {
      response.body = "any";
    } else if (request.path.ends_with("/AllAssets_" + version + ".json")) {
      // The hash and size come from what is listed, while the body comes from what is served;
      // making the two differ gives a file that does not match its manifest.
      response.body =
          Json{{"files", {{name, {{"sha1", engine::Sha1Hex(listed)}, {"size", listed.size()}}}}}}.dump();
    } else if (!drips) {
      response.body = served;
    } else {
      // Sends one byte a second. The second is slept in tenths so that the stopping flag is
      // noticed quickly, and returning false then ends the transfer.
      response.set_content_provider(served.size(), "text/plain", [this](size_t offset, size_t, auto& sink) {
        for (int tenth = 0; tenth < 10 && !stopping; ++tenth) std::this_thread::sleep_for(100ms);
        return !stopping && sink.write(&served[offset], 1);
      });
    }
  }};
};

TEST_F(PackageHostTest, APackageIsDownloadedOnce) {
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(ResLoader::GetLocalVersion(), "7");
  EXPECT_EQ(start(), 0);
  EXPECT_EQ(engine::Package::Read(name), "fresh");

  // The altered text is as long as the original five bytes, so its size cannot give it away; only
  // the hash can.
  engine::Files::Write(folder.Path() / "packages/7" / name, "stale");
  EXPECT_EQ(start(), 1) << "a kept file that has changed is fetched again";
}

TEST_F(PackageHostTest, TamperedFilesAndEscapingNamesAreRefusedAndTheGameGoesOn) {
  // Again five bytes, as the manifest says, so the refusal rests on the hash. One request and
  // three retries make four.
  served = "evil!";
  EXPECT_EQ(start(), 4) << "three retries";
  served = std::string(1 << 20, 'x');
  EXPECT_EQ(start(), 4) << "an answer longer than the manifest says";
  EXPECT_FALSE(engine::Files::Exists(folder.Path() / "packages/7" / name));
  // The temporary file of a refused download must not stay behind either.
  EXPECT_FALSE(engine::Files::Exists(folder.Path() / "packages/7" / (name + ".new")));
  served = "fresh";
  // A version that would climb out of the package folder is rejected before the file is ever
  // requested.
  version = "../7";
  EXPECT_EQ(start(), 0);
  version = "7";
  // From packages/7/news the three steps up end in the test's own folder, which is where the check
  // below looks for the file.
  name = "news/../../../escaped";
  start();

  EXPECT_FALSE(ResLoader::GetLocalVersion());
  EXPECT_FALSE(engine::Files::Exists(folder.Path() / "escaped"));
  EXPECT_FALSE(engine::Package::Has("news/today"));
}

// A table whose manifest matches its changed bytes arrives whole, and only the check of the tables can tell.
TEST_F(PackageHostTest, APackageThatFailsTheChecksOfTheShippedOneIsRefusedUntilASoundOneComes) {
  name = "tables/Beast";
  listed = served = shipped(name);
  // One flipped bit in the middle changes the table. The hash is taken from the changed bytes, so
  // the download itself succeeds and the later check has to refuse it.
  listed[listed.size() / 2] ^= 1;
  served = listed;
  EXPECT_EQ(start(), 1);
  EXPECT_FALSE(ResLoader::GetLocalVersion());
  EXPECT_FALSE(engine::Files::Exists(folder.Path() / "packages/7"));
  EXPECT_EQ(start(), 0) << "the host still offers the package that was refused";
  // After the refusal, reading falls back to the table that was shipped.
  EXPECT_EQ(engine::Package::Read(name), shipped(name));

  name = "art/index.json";
  listed = served = "{\"sprites\": {\"Icon\": 7}}";
  // The version is still 7, but the manifest now lists something else and the file is fetched, so
  // a refusal does not bar the version number as such.
  EXPECT_EQ(start(), 1);
  EXPECT_FALSE(ResLoader::GetLocalVersion());

  version = "8";
  name = "news/today";
  listed = served = "fresh";
  EXPECT_EQ(start(), 1);
  EXPECT_EQ(ResLoader::GetLocalVersion(), "8");
  EXPECT_FALSE(engine::Files::Exists(folder.Path() / "packages/refused"));
}

TEST_F(PackageHostTest, AHostThatStallsIsGivenUpAFewSecondsAfterItLastMovedForward) {
  // At one byte a second this file would take over three minutes, so finishing within 15 seconds
  // means that the loader gave up.
  listed = served = std::string(200, 'x');
  drips = true;
  const auto began = std::chrono::steady_clock::now();
  start();
  const auto waited = std::chrono::steady_clock::now() - began;
  // Releases the handler, which would otherwise go on dripping bytes.
  stopping = true;
  EXPECT_GT(waited, 4s);
  EXPECT_LT(waited, 15s);
  EXPECT_FALSE(ResLoader::GetLocalVersion());
}

TEST(Manifest, NumbersOutOfRangeAndMembersOfTheWrongKindAreMalformed) {
  auto entry = [](const std::string& size, const std::string& sha1 = "\"ab\"") {
    // The size and the hash are inserted as raw JSON, which lets a case put in a value of the
    // wrong kind.
    return R"({"files": {"a/b": {"sha1": )" + sha1 + R"(, "size": )" + size + "}}}";
  };
  EXPECT_EQ(engine::Manifest::Parse(entry("5"))->files.at("a/b").size, 5);
  // A size must be written as a plain whole number: even 1e3 is refused, and so is
  // 18446744073709551615, the largest unsigned 64-bit value. The final text, a hundred thousand
  // open brackets, must be refused without exhausting the stack.
  for (const std::string& text :
       {entry("3e244"), entry("-1"), entry("1.5"), entry("\"5\""), entry("1e3"),
        entry("18446744073709551615"), entry("5", "7"), entry("5", "null"),
        std::string(R"({"files": [{"sha1": "ab", "size": 5}]})"), std::string(R"({"files": {"a": 5}})"),
        std::string("[]"), std::string(100000, '[')}) {
    EXPECT_FALSE(engine::Manifest::Parse(text)) << text;
  }
}

}  // namespace
