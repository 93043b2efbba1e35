// The projectile templates: how each flies, when it has arrived, what it does then, and what it looks like.
#pragma once

class ProjectilePlayerElements;

namespace content {

void FillProjectiles(ProjectilePlayerElements& shots);

}  // namespace content
