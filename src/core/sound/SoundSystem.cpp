#include "core/sound/SoundSystem.h"

void SoundSystem::Creation() {}

void SoundSystem::OnLateUpdate() {}
