// The card that covers the game where a phone would open an advert, a payment sheet or a store's view. The
// game is paused while it shows, and runs again before the answer is given.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace desktop {

class StandInCard : public engine::Component {
 public:
  using Answer = std::function<void(bool accepted)>;

  struct Row {
    std::string icon, name, value;
  };

  // True when it was watched to its end.
  static void ShowVideo(Answer answer);
  static void ShowPayment(Answer answer);
  static void ShowList(int title, const std::vector<Row>& rows);
  static bool IsShowing() { return static_cast<bool>(showing); }

 private:
  static Ref<StandInCard> open(Answer answer);
  Ref<Object> buildFrame(int title, Vec2 size);
  Ref<Object> buildPanel(int title, int text, std::string_view icon);
  engine::Routine countDown(Ref<engine::Slider> ring, Ref<engine::Text> seconds);
  void close(bool accepted);

  static inline Ref<StandInCard> showing;

  Answer answer;
};

}  // namespace desktop
