// Everything that the game asks for by name: its scenes, catalogues and built-in resources.
#pragma once

namespace content {

// Call it once, before the first scene is loaded. Nothing is built until it is asked for.
void RegisterAll();

}  // namespace content
