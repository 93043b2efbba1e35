// One HTTP or HTTPS exchange, carried on between frames:
//
//   WebRequest request({.url = address, .timeOut = 5});
//   co_await request.Done();
//
// Dropping it abandons the exchange.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/routine/Routine.h"

namespace engine {

using Headers = Dictionary<std::string, std::string>;

class WebRequest {
 public:
  struct Options {
    std::string url;
    // With a body it is a POST.
    std::optional<std::string> body;
    Headers headers;
    // Seconds. Below 1, a minute and a half.
    int timeOut = 0;
    // A longer answer is refused.
    size_t largest = size_t{256} << 20;
    // When set, the answer goes here as it arrives instead of into Body; false refuses the rest.
    std::function<bool(std::string_view)> sink;
  };

  explicit WebRequest(const Options& options);
  ~WebRequest();

  Wait Done();

  // Why it failed, a status of 400 or more included. Empty on success.
  std::string Error;
  long Status = 0;
  std::string Body;
  Headers ResponseHeaders;

  // For a value inside an address.
  static std::string Escape(const std::string& text);
  // An HTTP date as Unix seconds.
  static std::optional<int64_t> ParseDate(const std::string& text);
  // Exchanges begun and neither answered nor dropped.
  static int InFlight();

 private:
  struct Transfer;

  bool poll();
  size_t take(std::string_view bytes);

  std::unique_ptr<Transfer> transfer;
};

}  // namespace engine
