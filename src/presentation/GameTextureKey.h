// The key of the game's enciphered textures, handed to the texture loader by whoever loads them first.
#pragma once

namespace presentation {

void applyGameTextureKey();

}  // namespace presentation
