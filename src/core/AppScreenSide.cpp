/*
 * Passes the game data's resume request on to the single App.
 */
#include "core/AppScreenSide.h"

#include "core/App.h"

void AppScreenSide::RequestResumeGame() { App::Instance()->RequestResumeGame(); }
