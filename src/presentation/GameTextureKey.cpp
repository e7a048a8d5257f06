// The texture key comes from the build settings, shared with the asset generator.
#include "presentation/GameTextureKey.h"

#include "BuildKeys.h"
#include "platform/textures/TextureCipher.h"

namespace presentation {

void applyGameTextureKey()
{
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, buildkeys::kTextureKey[part]);
}

}  // namespace presentation
