/*
 * Draws one board cell from what its model hands over and keeps no copy of the record. Clear gives
 * the empty look, while SetData followed by SetBuff gives the occupied one. SetCurrent controls
 * the selected-buff display independently of both. Template parts are tested before use, so a cell
 * lacking some of them still draws the rest.
 */
#include "game/screens/editor/BoardUnitMono.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/NumberText.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/editor/EditorCoreRoot.h"

CF_REFLECT(BoardUnitMono);

namespace {

// The entry's icon in the colour of its icon view, as the palette shows it.
void ShowBuffEntry(engine::Image& image, const BuffEditorCache& entry) {
    image.SetSprite(entry.mEditorIcon.get());
    // An entry without an icon view leaves the image in the colour it already had.
    if (entry.mImageIcon) image.SetColor(entry.mImageIcon->color());
}

}  // namespace

void BoardUnitMono::Awake() {
    // The prototype serves only as a pattern for the strip, so it is hidden; its copies are
    // switched on one by one in SetBuff.
    if (mBuffPProto) mBuffPProto->gameObject()->SetActive(false);
}

void BoardUnitMono::Clear() {
    if (mIcon) {
        mIcon->SetSprite(nullptr);
        mIcon->gameObject()->SetActive(false);
    }
    if (mEmpty) mEmpty->gameObject()->SetActive(true);
    Ex_Transform::DeleteChildren(mBuffPreviewRoot);
    if (BuffPreviewShow) BuffPreviewShow->SetActive(false);
    if (CurrentBuffShow) CurrentBuffShow->SetActive(false);
}

void BoardUnitMono::SetData(const EnemyEditorCache* _cache) {
    if (mIcon) {
        mIcon->gameObject()->SetActive(true);
        // A null entry is not the same as Clear: the icon object stays on without a sprite and the
        // empty picture is hidden, so the cell still counts as occupied.
        mIcon->SetSprite(_cache ? _cache->mEditorIcon.get() : nullptr);
    }
    if (mEmpty) mEmpty->gameObject()->SetActive(false);
}

void BoardUnitMono::SetBuff(const std::vector<MD_Buff>& buffs) {
    // The strip is rebuilt from nothing on each call, so icons of removed buffs cannot linger;
    // this must precede the early return, or an emptied list would keep its old icons.
    Ex_Transform::DeleteChildren(mBuffPreviewRoot);
    if (BuffPreviewShow) BuffPreviewShow->SetActive(!buffs.empty());
    if (buffs.empty() || !mBuffPProto || !mBuffPreviewRoot) return;
    for (const MD_Buff& buff : buffs) {
        const BuffEditorCache* entry = GameTool_MapEditor::GetBuffCache(buff._buffName);
        if (!entry) {
            engine::Debug::LogError("Buff找不到(编辑器资源):" + buff._buffName);
            // Only this buff is skipped: of three buffs whose second has no entry, the first and
            // third still get icons.
            continue;
        }
        engine::Image* icon =
            engine::Object::Instantiate(mBuffPProto.get(), mBuffPreviewRoot.get());
        ShowBuffEntry(*icon, *entry);
        icon->gameObject()->SetActive(true);
    }
}

void BoardUnitMono::SetCurrent(const MD_Buff* _buff) {
    const BuffEditorCache* entry =
        _buff ? GameTool_MapEditor::GetBuffCache(_buff->_buffName) : nullptr;
    // Visibility follows the buff, not its catalogue entry, so a buff without an entry still shows
    // its value.
    if (CurrentBuffShow) CurrentBuffShow->SetActive(_buff != nullptr);
    if (!_buff) return;
    if (mCurrentBuffIcon && entry) ShowBuffEntry(*mCurrentBuffIcon, *entry);
    if (mCurrentBuffTxt) mCurrentBuffTxt->SetText(engine::NumberText::Format(_buff->_value));
}

void BoardUnitMono::OnPointerClick(engine::PointerEventData* eventData) {
    // The editor root is searched for on each click, so the view needs no stored reference, and a
    // scene without one ignores the click.
    if (EditorCoreRoot* core = engine::Object::FindObjectOfType<EditorCoreRoot>())
        core->BoardOpClick(eventData, this);
}

void BoardUnitMono::OnDrag(engine::PointerEventData* /*eventData*/) {}
void BoardUnitMono::OnBeginDrag(engine::PointerEventData* /*eventData*/) {}
void BoardUnitMono::OnEndDrag(engine::PointerEventData* /*eventData*/) {}
