// Finds the server's time and this device's public address by trying endpoints in order until one answers.
#pragma once

#include <cstdint>

#include "platform/sdk/Callbacks.h"

namespace Nimbra {

struct CommonTool {
  // Whether this is an overseas edition.
  static bool IsSeaApp();
};

class HttpApi {
 public:
  struct ServerInfo {
    std::string clientIp;
    int64_t serverTimeMillis = 0, serverTimeSeconds = 0;
  };

  // `fail` gets the last endpoint's error.
  static void GetServerInfo(Answer<ServerInfo> success, Failure fail);
  // Unix seconds.
  static void GetNTP(Answer<int64_t> success, Failure fail);
  // Asked for once a run. Overseas it is the empty text.
  static void GetIp(Answer<std::string> success, Failure fail);

  // The seconds that a request to any of the publisher's services may take.
  static int TimeOut();

 private:
  struct Endpoint;

  static void TryGetServerInfo(Answer<ServerInfo> success, Failure fail, std::vector<Endpoint> urls,
                               Text error);
};

}  // namespace Nimbra
