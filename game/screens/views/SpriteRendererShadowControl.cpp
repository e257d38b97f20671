/*
 * Copies two shadow settings to the object's sprite renderer once, in Awake; changing the fields
 * afterwards doesn't reach the renderer.
 */
#include "game/screens/views/SpriteRendererShadowControl.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(SpriteRendererShadowControl);

void SpriteRendererShadowControl::Awake() {
    auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    sprite->SetReceiveShadows(_receiveShadows);
    sprite->SetShadowCastingMode(mCastingMode);
}
