/*
 * Passes the ratio request on to the app-wide UI service.
 */
#include "core/pages/SubScene.h"

#include "core/App.h"
#include "core/ui/UIService.h"

void SubScene::SetUIRatio() { App::Instance()->UI->SetUIRatio(); }
