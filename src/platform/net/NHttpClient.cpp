#include "platform/net/NHttpClient.h"

#include "engine/scene/Object.h"

namespace Nimbra {
namespace {

template <class Result>
engine::Routine exchange(engine::WebRequest::Options options, Answer<Result> success, Failure fail) {
  engine::WebRequest request(options);
  co_await request.Done();
  if (request.Error.empty()) {
    engine::Call(success, Result{request.Body, request.ResponseHeaders, request.Status});
  } else {
    engine::Call(fail, request.Error);
  }
}

}  // namespace

Ref<NHttpClient> NHttpClient::CreateInstance() { return Object::Create("NHttpClient")->Add<NHttpClient>(); }

void NHttpClient::Get(Text url, Answer<HttpGetSuccessResult> success, Failure fail,
                      const engine::Headers& header, int timeOut) {
  StartRoutine(exchange({url, std::nullopt, header, timeOut}, std::move(success), std::move(fail)));
}

void NHttpClient::Post(Text url, Text data, Answer<HttpPostSuccessResult> success, Failure fail,
                       const engine::Headers& header, int timeOut) {
  StartRoutine(exchange({url, data, header, timeOut}, std::move(success), std::move(fail)));
}

}  // namespace Nimbra
