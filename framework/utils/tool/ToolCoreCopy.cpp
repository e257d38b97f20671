/*
 * Duplicates a scene object, hangs the copy under or beside its source, optionally resets its
 * local placement and activates it. A null source is logged and gives null.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/utils/tool/ToolCore.h"

using engine::GameObject;
using engine::Transform;

GameObject* ToolCore::CopyObj(const engine::Ref<GameObject>& _orgObj, eTransfromlayer _layer,
                              bool _ZeroLockPos, bool _zeroRotate, bool _OneScale) {
    if (!_orgObj) {
        engine::Debug::LogError("ToolCore.CopyObj: the object is null");
        return nullptr;
    }
    GameObject* copy = engine::Object::Instantiate(_orgObj.get());
    if (!copy) return nullptr;
    Transform* placement = copy->transform();
    // With None neither branch runs, and the copy stays where Instantiate put it.
    if (_layer == eTransfromlayer::Sub) {
        placement->SetParent(_orgObj->transform(), true);
    } else if (_layer == eTransfromlayer::Equal) {
        placement->SetParent(_orgObj->transform()->parent(), true);
    }
    // The resets follow the parenting because local values are relative to the parent the copy
    // ends up with.
    if (_ZeroLockPos) placement->SetLocalPosition(engine::Vector3::zero);
    if (_zeroRotate) placement->SetLocalRotation(engine::Quaternion::identity);
    if (_OneScale) placement->SetLocalScale(engine::Vector3::one);
    copy->SetActive(true);
    return copy;
}
