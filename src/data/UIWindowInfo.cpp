/*
 * Builds the one-button popup: the left button is switched off, and the right button and the back
 * key get the same action.
 */
#include "data/UIWindowInfo.h"

#include "data/Localize.h"
#include "data/Words.h"

UIWindowInfo UIWindowInfo::Notice(std::string title, std::string content, int height, Action onOkay) {
  return {.HeightSize = height,
          .Title = std::move(title),
          .Content = std::move(content),
          .RBttnText = Localize::Word(word::kOk),
          .LBActive = false,
          .RBttnAction = onOkay,
          .BackAction = onOkay};
}
