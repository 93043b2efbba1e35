// An HTTP server on this machine, for as long as the test runs.
#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/Application.h"

class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // One handler answers everything, from the server's threads.
  explicit LoopbackServer(Handler handler) {
    auto recorded = [this, handler](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex);
        requests.push_back(request);
      }
      handler(request, response);
    };
    server.Get(".*", recorded).Post(".*", recorded);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    server.stop();
    thread.join();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

  // Those that came since the last call.
  std::vector<httplib::Request> TakeRequests() {
    std::lock_guard lock(mutex);
    return std::exchange(requests, {});
  }

  // The network runs on the machine's clock, so these frames take real time and almost no game time.
  static void RunUntil(const std::function<bool()>& done) {
    using namespace std::chrono;
    for (auto deadline = steady_clock::now() + 60s; !done(); std::this_thread::sleep_for(1ms)) {
      if (steady_clock::now() > deadline) throw std::runtime_error("no answer came");
      engine::Application::Step(1e-6);
    }
  }

 private:
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::vector<httplib::Request> requests;
  int port = 0;
};
