/*
 * Parks callbacks in two maps keyed by number. An entry leaves its map before its callback runs,
 * so a repeated answer finds nothing.
 */
#include "platform/sdk/BridgeCallbacks.h"

#include <map>

#include "platform/sdk/NimbraSdk.h"

namespace Nimbra {
namespace {

auto& _handlers() {
  static std::map<int64_t, std::shared_ptr<CallBackHandler>> handlers;
  return handlers;
}

auto& _sessionCallBackResults() {
  static std::map<int64_t, std::shared_ptr<ISessionCallBackResult>> results;
  return results;
}

}  // namespace

int64_t CallBackHandler::Register(std::shared_ptr<CallBackHandler> handler) {
  handler->id = ++_callBackId;
  _handlers().emplace(_callBackId, std::move(handler));
  return _callBackId;
}

void CallBackHandler::Run(int64_t callbackId, const std::any& data) {
  if (_handlers().contains(callbackId)) _handlers().at(callbackId)->Execute(data);
}

void CallBackHandler::Execute(const std::any& data) {
  // The extracted node takes over the map's reference, so the handler can't be destroyed while
  // OnExecute is still running.
  auto keepsThisAlive = _handlers().extract(id);
  OnExecute(data);
}

void SessionInvoker::Register(std::shared_ptr<ISessionCallBackResult> result) {
  _sessionCallBackResults().insert_or_assign(result->Session, result);
}

void SessionInvoker::Invoke(Text msg) {
  NimbraSdk::Log("SessionInvoker:" + msg);
  // Each ReceiveSession serves one Invoke: the exchange puts -1 back, so the next message needs
  // its own session first.
  auto entry = _sessionCallBackResults().extract(std::exchange(_cacheSession, -1));
  if (!entry) return;
  entry.mapped()->Parser(msg);
  entry.mapped()->Execute();
}

}  // namespace Nimbra
