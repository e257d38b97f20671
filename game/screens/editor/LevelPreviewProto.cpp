/*
 * Shows one level as a title and a row of page boards, and opens it in the editor when clicked.
 * SetData keeps the map in mMapd, which the click handler later passes to the EditorCoreRoot it
 * finds in the scene.
 */
#include "game/screens/editor/LevelPreviewProto.h"

#include "engine/reflect/Reflect.h"
#include "game/screens/editor/EditorCoreRoot.h"

CF_REFLECT(LevelPreviewProto);

void LevelPreviewProto::SetData(MapDesign& map) {
    mMapd = &map;
    if (mPageProto) mPageProto->gameObject()->SetActive(false);
    if (infotxt) {
        const bool main = map.mapDesignType == eMapDesignType::Main;
        // Section 1, map 8 reads "主线关卡:1-8" for a Main map and "1-8" for other types.
        infotxt->SetText(std::string(main ? "主线关卡:" : "") + std::to_string(map.sectionIndex) +
                         "-" + std::to_string(map.mapIndex));
    }
    if (!mPageProto || !mProtoRoot) return;
    for (std::size_t i = 0; i < map.pageList.size(); ++i) {
        LevelPageProto* page = engine::Object::Instantiate(mPageProto.get(), mProtoRoot.get());
        page->gameObject()->SetActive(true);
        page->SetData(map, i);
    }
}

void LevelPreviewProto::OnPointerClick(engine::PointerEventData* /*eventData*/) {
    EditorCoreRoot* core = engine::Object::FindObjectOfType<EditorCoreRoot>();
    if (core && mMapd) core->LoadLevelFromExternal(mMapd.get());
}
