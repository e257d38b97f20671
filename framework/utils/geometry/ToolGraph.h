#pragma once
// Stateless geometry helpers in 2D and 3D on top of the engine's vectors, rotations, cameras,
// physics and renderers, plus bulk operations on the particle systems and renderers below an
// object.
//
// Angles are in degrees (to radians × 0.017453292). 2D directions are measured
// counter-clockwise from up: angle 0 is (0, 1), 90 is (-1, 0).
//
// The bulk operations walk the object and its descendants depth-first in sibling order,
// inactive objects included.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class PhysicMaterial;
class RectTransform;
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

struct ToolGraph {
    // Directions and angles.

    // The unit direction (-sin a, cos a).
    static engine::Vector2 GetDirectByAngle2D(float _inangle);
    // The `_index`-th of `_AllSection` equal sectors from up. A count below 1 is refused with an
    // error line (the zero vector).
    static engine::Vector2 GetDirectByAngleSection2D(int _AllSection, int _index);
    // `_Count` directions fanning `_maxangle` degrees around left, from below-left to above-left;
    // [left] for one, empty for none.
    static std::vector<engine::Vector3> GetLeftScatterDirect2D(int _Count, float _maxangle);
    // The direction turned a quarter turn clockwise: (y, -x) normalised.
    static engine::Vector2 GetVerticalDir(engine::Vector2 _dir);
    // The rotation turning up onto the flattened direction between the points (identity when the
    // points share their x and y).
    static engine::Quaternion GetAngleByDir2D(engine::Vector3 _orgPos, engine::Vector3 _targetPos);
    // The unit normal of the line through the two points, on the side of `_pos`.
    static engine::Vector2 DirectionVector2D(engine::Vector2 _startPos, engine::Vector2 _endPos,
                                             engine::Vector2 _pos);
    // The distance from `_pos` to the infinite line through the two points; to the point when
    // the two are the same.
    static float DistanceOfPointToVector2D(engine::Vector2 _startPos, engine::Vector2 _endPos,
                                           engine::Vector2 _pos);
    // The angle between the flattened directions, negative when b lies clockwise of a.
    static float CountAngleByZ(engine::Vector3 _dirA, engine::Vector3 _dirB);
    // The angle between the parts of the directions across `axis`, signed by the turn about it.
    static float AngleAroundAxis(engine::Vector3 dirA, engine::Vector3 dirB, engine::Vector3 axis);
    // The angle between a and b, signed by n · (a × b) (0 counting as positive).
    static float SignedAngleBetween(engine::Vector3 a, engine::Vector3 b, engine::Vector3 n);
    // The point turned by `angle` degrees about the vertical line through `center`.
    static engine::Vector3 rotatePointY(engine::Vector3 point, engine::Vector3 center, float angle);

    // Screen, planes, rays.

    // The screen point scaled from the camera's picture into the rectangle's own size.
    static engine::Vector2 ScreenPosToUI(engine::Vector2 screenPos, const engine::Camera* cam,
                                         const engine::RectTransform* uiTrans);
    // The ray's point at the signed distance the plane reports, hit or not.
    static engine::Vector3 PlaneRayIntersection(const engine::Plane& plane, const engine::Ray& ray);
    static engine::Vector3 ScreenPointToWorldPointOnPlane(engine::Vector3 screenPoint,
                                                          const engine::Plane& plane,
                                                          const engine::Camera* camera);
    static engine::Vector3 GetTransformForwardPos(const engine::Transform* _unit, float _range);
    // Moved along the 2D direction of the local z angle; the world z stays.
    static engine::Vector3 GetTransformForwardPos2D(const engine::Transform* _unit, float _range);
    // A ray straight down from `_pos`, at most 1000 units, against the colliders of the layer
    // named `_layer`; the hit is cleared when nothing is hit.
    static bool GetColliderPosShootDownByLayer(engine::Vector3 _pos, engine::RaycastHit& _rayhit,
                                               std::string_view _layer);

    // Placement.

    static void Set2DPos(engine::GameObject* _root, float _x, float _y);
    static void Set2DPos(engine::GameObject* _root, engine::Vector2 _vec2);
    static void Set2DPosZeroZ(engine::GameObject* _root, engine::Vector2 _vec2);
    static void Set2DPosLocal(engine::GameObject* _root, float _x, float _y);
    static void Set2DPosLocal(engine::GameObject* _root, engine::Vector2 _vec2);
    static void SetLocal2DPosZeroZ(engine::GameObject* _root, engine::Vector2 _vec2);
    static void SetPosZLocal(engine::GameObject* _root, float _z);
    // Reparents (keeping the world placement) when a parent is given, then resets the local
    // placement.
    static void ResetTransformParent(engine::Transform* _now, engine::Transform* _parent);
    static void SetLocalRotation(engine::Transform* tf, engine::Vector3 rot);

    // Rendering and effects.

    // Every particle system on and below the root, then the root's own first one once more.
    static void SetObjParticleSystemSize(float _size, engine::GameObject* _root);
    static void SetObjParticleSystemEnable(bool _Enable, engine::GameObject* _root);
    static void SetRednerSortOrder(engine::GameObject* _root, int _layer);
    static void SetParticleSystemLayer(engine::GameObject* _root, int _layer);
    static void PlayParticleSystemFromObj(engine::GameObject* _root);
    static void StopParticleSystemFromObj(engine::GameObject* _root);
    // The x-y rectangle around the world bounds of the sprite renderers; zero when there is none.
    static engine::Rect Get2DMaxBounds(engine::GameObject* _root);
    // The world size of the first skinned mesh's bounds; (1, 1, 1) when there is none.
    static engine::Vector3 GetSkinnedMeshBoundSize(engine::GameObject* _go);
    // A new sprite over the whole texture, owned by Resources like every sprite made at run time
    // (null, with an error line, without a texture).
    static engine::Sprite* GetSpriteFromTexture(engine::Texture2D* _tex, engine::Vector2 _pivot,
                                                float _pixelsPerUnit);
    // An oblique view frustum: the projection's row 0 and row 1 of column 2 set.
    static void SetObliqueness(float horizObl, float vertObl, engine::Camera* cam);
    // Gives the collider the shared frictionless, bounceless material (made on first use).
    static void SetPhysicMaterialZero(engine::Collider* _collider);

    // The shared material of SetPhysicMaterialZero, once made.
    static engine::PhysicMaterial* mPhysicMat();
};
