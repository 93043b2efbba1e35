// A web or native bridge answers by number. These keep the callback that belongs to each number.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "core/NJson.h"
#include "engine/base/Enum.h"
#include "platform/sdk/Callbacks.h"

namespace Nimbra {

class CallBackHandler {
 public:
  virtual ~CallBackHandler() = default;

  // Keeps the handler until its one answer comes, and returns the id to send with the request.
  static int64_t Register(std::shared_ptr<CallBackHandler> handler);
  // An unknown id is ignored.
  static void Run(int64_t callbackId, const std::any& data);

  virtual void Execute(const std::any& data);
  virtual int64_t GetCallBackID() const { return id; }

 protected:
  virtual void OnExecute(const std::any& data) = 0;

 private:
  static inline int64_t _callBackId = 0;

  int64_t id = 0;
};

class GetCacheSizeResultHandler : public CallBackHandler {
 public:
  struct ResultData {
    int64_t Size = 0;
  };

  explicit GetCacheSizeResultHandler(Answer<int64_t> complete) : Complete(std::move(complete)) {}

  Answer<int64_t> Complete;

 protected:
  void OnExecute(const std::any& data) override {
    engine::Call(std::exchange(Complete, {}), std::any_cast<int64_t>(data));
  }
};

// The web-audio bridge's messages. An action travels as its name.

ENUM(H5AudioActionType, INIT, PRE_DOWNLOAD_AUDIO_FILES, PREPARE_AUDIO_INSTANCE, SET_VOLUME, SET_LOOP, PLAY,
     STOP, PAUSE, SEEK, DESTROY, PLAY_BGM, STOP_BGM, GET_CACHE_SIZE, CLEAR_CACHE_AUDIO);

struct H5AudioActionData {
  H5AudioActionType ActionType;
  std::any Param;
};

struct H5AudioPrepareData {
  std::string url;
  bool isLong = false;
};

struct H5AudioStrings {
  static constexpr std::string_view urls = "urls", call_back_id = "call_back_id", success = "success",
                                    error = "error", options = "options", url = "url", position = "position",
                                    loop = "loop", volume = "volume", ignores = "ignores", size = "size";
};

class ISessionCallBackResult {
 public:
  virtual ~ISessionCallBackResult() = default;
  virtual void Parser(Text json) = 0;
  virtual void Execute() = 0;

  int64_t Session = 0;
};

template <class T>
class SessionCallBackResult : public ISessionCallBackResult {
 public:
  SessionCallBackResult(int64_t session, Answer<T> onExecute) : _onExecute(std::move(onExecute)) {
    Session = session;
  }

  // A malformed answer reads as an empty record.
  void Parser(Text json) override { Rsp = NJson::FromJson<T>(json).value_or(T()); }
  void Execute() override { engine::Call(_onExecute, Rsp); }

  T Rsp{};

 private:
  Answer<T> _onExecute;
};

// The native side says which session it answers, and then the answer.
class SessionInvoker {
 public:
  static void Register(std::shared_ptr<ISessionCallBackResult> result);
  static void ReceiveSession(int64_t session) { _cacheSession = session; }
  static void Invoke(Text msg);

 private:
  static inline int64_t _cacheSession = -1;
};

}  // namespace Nimbra
