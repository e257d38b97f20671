/*
 * Shapes, turns and colours one link line. The length goes to two objects in different ways, as a
 * scale on one and as a rect size on the other, and both must get the same length and rotation to
 * stay on top of each other. Each part is optional and skipped when unassigned.
 */
#include "game/screens/charge/ChaLinkLineEditor.h"

#include "engine/reflect/Reflect.h"
#include "framework/utils/tool/ToolCore.h"

CF_REFLECT(ChaLinkLineEditor);

void ChaLinkLineEditor::CreatePath(float, float height) {
    if (engine::Transform* line = mLineObj.get()) {
        // Scaling gives the right length when the line object is one unit tall: a height of 50
        // then makes it 50 units long. The z scale is reset to 1.
        line->SetLocalScale({line->localScale().x, height, 1.0f});
    }
    if (engine::Image* arrow = _Arrow.get()) {
        if (engine::RectTransform* rect = arrow->rectTransform()) {
            rect->SetSizeDelta({rect->sizeDelta().x, height});
        }
    }
}

void ChaLinkLineEditor::SetRotate(engine::Quaternion rotation) {
    if (engine::Transform* line = mLineObj.get()) line->SetLocalRotation(rotation);
    if (engine::Transform* arrow = mArrowRoot.get()) arrow->SetLocalRotation(rotation);
}

void ChaLinkLineEditor::SetLineMode(bool lightUp) {
    if (engine::GameObject* fill = mChargeImg.get()) fill->SetActive(lightUp);
    if (engine::Image* arrow = _Arrow.get()) {
        arrow->SetColor(ToolCore::HexToColor(lightUp ? kLitColor : kUnlitColor, ColorType::RRGGBB));
    }
}
