// The start's part of the world host: making its services, and readying the world once its scene is bound.
#pragma once

namespace GameHost {

// Makes the services, once, and fills in what the floors below ask of those above. The application calls it
// when it is created.
void Create();

// Takes what it needs from the bound scene, makes the pools and initialises the battle's services.
void Initialize();
void InitializeItemPool();

}  // namespace GameHost
