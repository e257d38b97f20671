/*
 * Routes reads and writes of the sorting order through one renderer reference, looked up again
 * while it is empty, so a renderer added later is picked up.
 */
#include "framework/utils/render/TextRendererHelp.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(TextRendererHelp);

engine::Renderer* TextRendererHelp::_renderer() {
    if (!m_renderer) m_renderer = GetComponent<engine::Renderer>();
    return m_renderer.get();
}

int TextRendererHelp::sortingOrder() {
    engine::Renderer* renderer = _renderer();
    return renderer ? renderer->sortingOrder() : 0;
}

void TextRendererHelp::SetSortingOrder(int value) {
    if (engine::Renderer* renderer = _renderer()) renderer->SetSortingOrder(value);
}
