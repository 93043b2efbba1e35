// What the UI service and the loading curtain show.
#pragma once

#include "engine/scene/Ref.h"

class LoadingCurtain;
class UIPopupMsgElement;
class UIService;

namespace content {

Ref<UIService> BuildUIService(Ref<Object> parent);
// Its object is also its canvas.
Ref<LoadingCurtain> BuildLoadingCurtain(Ref<Object> parent);
Ref<UIPopupMsgElement> MakeFloatingNumberTemplate();

}  // namespace content
