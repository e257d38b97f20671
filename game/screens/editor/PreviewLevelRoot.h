#pragma once
// The level editor's preview: the level maps of one section, mMaxShow levels a page, each drawn
// with all its pages (LevelPreviewProto). The editor turns its pages with the wheel while it is
// open; a click on a level opens it in the editor.
//
//   preview->StartShow(eMapDesignType::Main, 1, 8);   // section 1, the page holding level 8
//
// A page p holds the levels p × mMaxShow + 0 .. mMaxShow − 1 of the list sorted by mapIndex, and
// a level number L is looked for on the first page with p × mMaxShow ≤ L ≤ (p + 1) × mMaxShow
// (both ends included), else on the last page. A section without maps shows an empty panel.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/data/map/MapDesign.h"
#include "game/data/map/eMapDesignType.h"
#include "game/screens/editor/LevelPreviewProto.h"

class PreviewLevelRoot : public engine::MonoBehaviour {
public:
    static constexpr int kDefaultMaxShow = 7;

    engine::Ref<LevelPreviewProto> mLevelPreviewProto;
    engine::Ref<engine::Transform> mProtoRoot;
    int mMaxShow = kDefaultMaxShow;  // levels a page, at least 1
    int mRunPage = -1;
    int mTotalPage = -1;
    std::vector<engine::Ref<MapDesign>> MapList;
    std::vector<engine::Ref<LevelPreviewProto>> PreviewList;

    void StartShow(eMapDesignType _levelType, int _Section, int _levelIndex);
    // Draws preview page `page` (a page without levels: nothing).
    void Reset(int page);
    void NextPage();
    void LastPage();
    // Sets mRunPage to the page of that level number without drawing.
    void SetRunPage(int _levelIndex);
    void ClearPreview();
    void Close();

    BOOST_DESCRIBE_CLASS(PreviewLevelRoot, (engine::MonoBehaviour),
                         (mLevelPreviewProto, mProtoRoot, mMaxShow), (), ())

protected:
    void Awake() override;

private:
    int PageOf(int levelIndex) const;
};
