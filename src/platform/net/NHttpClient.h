// Runs GET and POST requests. Each is reported exactly once, on a later frame.
#pragma once

#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "platform/sdk/Callbacks.h"

namespace Nimbra {

struct HttpGetSuccessResult {
  std::string Data;
  engine::Headers Header;
  int64_t StatusCode = 0;
};

struct HttpPostSuccessResult {
  std::string Data;
  engine::Headers Header;
  int64_t StateCode = 0;
};

// An answer of the publisher's platform. NJson reads its body.
struct QVRApiResponse {
  HttpPostSuccessResult HttpResponse;

  Text BodyString() const { return HttpResponse.Data; }
  int64_t StateCode() const { return HttpResponse.StateCode; }
  bool IsSuccess() const { return StateCode() == 200; }
};

class NHttpClient : public engine::Component {
 public:
  static Ref<NHttpClient> CreateInstance();

  // `timeOut` is in seconds; 0 takes the engine's own.
  void Get(Text url, Answer<HttpGetSuccessResult> success, Failure fail, const engine::Headers& header,
           int timeOut);
  void Post(Text url, Text data, Answer<HttpPostSuccessResult> success, Failure fail,
            const engine::Headers& header, int timeOut);
};

}  // namespace Nimbra
