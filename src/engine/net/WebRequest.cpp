/*
 * Runs one HTTP exchange on a curl multi handle without blocking. The constructor sets the handles
 * up, and the wait that Done returns calls poll, which lets curl move whatever is ready. During
 * that call curl hands the answer to takeHeader and take, so ResponseHeaders and Body fill while
 * poll runs. An empty transfer means that the exchange is over, whether it was answered or turned
 * down in the constructor.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr long kDefaultTimeOut = 90;
constexpr long kFirstErrorStatus = 400;

int inFlight = 0;

// A status line has no colon and is passed over. Returning anything but count would make curl
// abort.
size_t takeHeader(char* bytes, size_t, size_t count, void* target) {
  std::string_view line(bytes, count);
  if (size_t colon = line.find(':'); colon != line.npos) {
    static_cast<WebRequest*>(target)->ResponseHeaders.Set(std::string(line.substr(0, colon)),
                                                          std::string(Trim(line.substr(colon + 1))));
  }
  return count;
}

}  // namespace

struct WebRequest::Transfer {
  explicit Transfer(const Options& options) : largest(options.largest), sink(options.sink) { ++inFlight; }
  // The easy handle leaves the multi handle before either is cleaned up. The header list goes
  // last, since curl keeps a pointer to it and no copy.
  ~Transfer() {
    --inFlight;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
  size_t largest, received = 0;
  std::function<bool(std::string_view)> sink;
  bool isRefused = false;
};

// Returning fewer bytes than came makes curl stop, and isRefused lets poll tell that from a
// network failure. With a largest of 10 and two pieces of 6, the second brings received to 12 and
// none of it is kept.
size_t WebRequest::take(std::string_view bytes) {
  Transfer& now = *transfer;
  now.received += bytes.size();
  if (now.received > now.largest) {
    now.isRefused = true;
  } else if (now.sink) {
    now.isRefused = !now.sink(bytes);
  } else {
    Body.append(bytes);
  }
  return now.isRefused ? 0 : bytes.size();
}

WebRequest::WebRequest(const Options& options) {
  if (options.url.find("://") == std::string::npos) {
    Error = "No address is set";
    return;
  }
  transfer = std::make_unique<Transfer>(options);
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // This limits the whole exchange, not a silence in it, so a long download needs a generous
  // value.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.timeOut >= 1 ? long{options.timeOut} : kDefaultTimeOut);
  curl_easy_setopt(
      easy, CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* target) {
        return static_cast<WebRequest*>(target)->take({bytes, count});
      });
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // Stops early when the host announces a length that is too large; take counts the bytes for
  // answers that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.largest));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, takeHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  if (options.body) {
    // The size must come before the copy: without it curl would measure the body up to its first
    // zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.body->data());
  }
  for (const auto& [name, value] : options.headers) {
    std::string line = name + ": " + value;
    if (line.find_first_of("\r\n") != line.npos) {
      Error = "A header holds a line break";
      transfer.reset();
      return;
    }
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_multi_add_handle(transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

int WebRequest::InFlight() { return inFlight; }

// The answer always comes on a later frame, even a refusal.
Wait WebRequest::Done() {
  return transfer ? WaitUntil([this, isFirstLook = true]() mutable {
    return !std::exchange(isFirstLook, false) && poll();
  })
                  : NextFrame();
}

bool WebRequest::poll() {
  if (!transfer) return true;
  int count = 0;
  curl_multi_perform(transfer->multi, &count);
  // The message belongs to the multi handle, so it is read before the reset below frees it.
  const CURLMsg* message = curl_multi_info_read(transfer->multi, &count);
  if (!message) return false;

  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &Status);
  if (transfer->isRefused || message->data.result == CURLE_FILESIZE_EXCEEDED) {
    Error = "The answer was refused: it is longer than expected, or could not be kept";
  } else if (message->data.result != CURLE_OK) {
    Error = curl_easy_strerror(message->data.result);
  } else if (Status >= kFirstErrorStatus) {
    Error = fmt::format("HTTP {}", Status);
  }
  transfer.reset();
  return true;
}

std::string WebRequest::Escape(const std::string& text) {
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

// curl gives -1 for text it cannot read, so a date before 1970 yields nothing either.
std::optional<int64_t> WebRequest::ParseDate(const std::string& text) {
  time_t seconds = curl_getdate(text.c_str(), nullptr);
  return seconds < 0 ? std::nullopt : std::optional<int64_t>(seconds);
}

}  // namespace engine
