#pragma once
// The framework's older catch-all helpers: component and object search below an object,
// hierarchy changes, object copies, layers, random checks and step lookups, list interpolation,
// identifiers, number and time texts, hex colours, evenly spaced 2D layouts and a null check.
//
// Several searches are twins of Ex_GameObject's under other names, with the same rules; they
// forward to it. The reflection copies and value conversions come from the core layer as the
// base class ToolCoreReflect, so that core code can use them while ToolCore itself stays here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/reflect/ToolCoreReflect.h"
#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/tool/ColorType.h"
#include "framework/utils/tool/eDirectionType.h"
#include "framework/utils/tool/eTransfromlayer.h"

struct ToolCore : ToolCoreReflect {
    // ---- Null check ---------------------------------------------------------------------------
    // Logs _value as an error when _obj is empty (a null pointer, an empty Ref, ...).
    template <typename T>
    static void Assert(const T& _obj, std::string_view _value) {
        if (!_obj) engine::Debug::LogError(_value);
    }

    // ---- Component search (see Ex_GameObject for the walk) ------------------------------------
    // The object's own first T, none of its descendants'.
    template <typename T>
    static T* FindScript(const engine::Ref<engine::GameObject>& _go) {
        return _go ? _go->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* FindScriptInChild(const engine::Ref<engine::GameObject>& _go) {
        return Ex_GameObject::FindComponentInChild<T>(_go);
    }
    template <typename T>
    static T* FindScriptInChild(const engine::Ref<engine::GameObject>& _go,
                                std::string_view elementName) {
        return Ex_GameObject::FindComponentInChild<T>(_go, elementName);
    }
    // First the object named root1 (the start object itself may be it), then elementName's T
    // searched from there.
    template <typename T>
    static T* FindScriptInChild(const engine::Ref<engine::GameObject>& _go, std::string_view root1,
                                std::string_view elementName) {
        auto* root = Ex_GameObject::FindComponentInChild<engine::Transform>(_go, root1);
        return root ? Ex_GameObject::FindComponentInChild<T>(root->gameObject(), elementName)
                    : nullptr;
    }
    // The same with the component kind known at run time: a component matches when its class is
    // `type` or derives from it. Only classes that the type registry knows can match.
    static engine::Component* FindScriptInChild(const engine::Ref<engine::GameObject>& _go,
                                                const engine::TypeInfo& type,
                                                std::string_view elementName);
    // As FindScriptInChild, but the object must be present (an error line otherwise).
    template <typename T>
    static T* FindScriptInChildren(const engine::Ref<engine::GameObject>& _go) {
        if (!_go) {
            engine::Debug::LogError("ToolCore.FindScriptInChildren: the object is null");
            return nullptr;
        }
        return Ex_GameObject::FindComponentInChild<T>(_go);
    }
    template <typename T>
    static std::vector<T*> FindScriptInChilds(const engine::Ref<engine::GameObject>& _go) {
        return Ex_GameObject::FindComponentsInChild<T>(_go);
    }
    template <typename T>
    static std::vector<T*> FindScriptsInChild(const engine::Ref<engine::GameObject>& _go) {
        return Ex_GameObject::FindComponentsInChild<T>(_go);
    }
    // Names containing elementName.
    template <typename T>
    static std::vector<T*> FindScriptsInChild(const engine::Ref<engine::GameObject>& _go,
                                              std::string_view elementName) {
        return Ex_GameObject::FindComponentsInChild<T>(_go, elementName);
    }
    template <typename T>
    static T* FindScriptSelf_Children(const engine::Ref<engine::GameObject>& _go) {
        return Ex_GameObject::FindScriptSelf_Children<T>(_go);
    }
    template <typename T>
    static T* FindScriptSelf_Children(const engine::Ref<engine::GameObject>& _go,
                                      std::string_view name) {
        return Ex_GameObject::FindScriptSelf_Children<T>(_go, name);
    }
    template <typename T>
    static std::vector<T*> FindScriptsInChildInSelf(const engine::Ref<engine::GameObject>& _go) {
        return Ex_GameObject::FindScriptsInChildInSelf<T>(_go);
    }
    static engine::GameObject* FindGameObject(const engine::Ref<engine::GameObject>& rootObject,
                                              std::string_view goName) {
        return Ex_GameObject::FindGameObject(rootObject, goName);
    }
    static engine::GameObject* GetRoot(const engine::Ref<engine::GameObject>& go) {
        return Ex_GameObject::GetRoot(go);
    }

    // ---- Hierarchy ----------------------------------------------------------------------------
    // Ex_Transform::DeleteChildren and DeleteChildrenImmediate.
    static void ClearChildren(const engine::Ref<engine::Transform>& playerInfoNode);
    static void ClearChildrenImmediate(const engine::Ref<engine::Transform>& playerInfoNode);
    // Deactivates and destroys (at the end of the frame) the child at each index in turn; the
    // list does not change before the end of the frame, so every child is reached.
    static void DeleteAllChild(const engine::Ref<engine::Transform>& Ts);
    // Nothing for an empty parent; otherwise reparents keeping the world placement, then local
    // scale 1 and local position 0 (the rotation stays).
    static void SetGameObjectParent(const engine::Ref<engine::GameObject>& go,
                                    const engine::Ref<engine::Transform>& parent);
    // A new empty object (under _pa when given) at local position 0, no rotation, scale 1.
    static engine::GameObject* CreateObj(const engine::Ref<engine::Transform>& _pa);
    // A copy of _orgObj with its components and tree (Instantiate), first at the scene root with
    // the source's world position and rotation; then hung under the source (Sub) or beside it
    // (Equal; at the root when the source is), world placement kept; then, as asked, local
    // position 0, identity rotation, scale 1, in that order. The copy's own active flag is set
    // (under an inactive source it is still not visible). Null, with an error line, for none.
    static engine::GameObject* CopyObj(const engine::Ref<engine::GameObject>& _orgObj,
                                       eTransfromlayer _layer, bool _ZeroLockPos, bool _zeroRotate,
                                       bool _OneScale);
    // A new empty object at the world origin, hung where _packObj hangs, with _packObj moved
    // under it (keeping its world placement). _packObj must have a parent.
    static engine::GameObject* PackParentObject(const engine::Ref<engine::GameObject>& _packObj);
    // The layer of the object and of every descendant.
    static void SetGameObjectLayer(const engine::Ref<engine::GameObject>& _go, int _layer);
    // Sets the render queue of the material every UI graphic below _go (walk order, inactive
    // included) renders with. Graphics without a material of their own share the default one.
    static void SetUIRednerOrder(const engine::Ref<engine::GameObject>& _go, int _layer);
    // The same by the layer's name in the engine's layer table; the name must exist.
    static void SetGameObjectLayer(const engine::Ref<engine::GameObject>& _go,
                                   std::string_view _layerStr);

    // ---- Lists --------------------------------------------------------------------------------
    template <typename T>
    static std::vector<T> RandomArrayList(const std::vector<T>& _inlist) {
        return Ex_ArrayList::RandomArrayList(_inlist);
    }

    // ---- Random checks, step lookups, list interpolation, identifiers -------------------------
    // True when _range is not below a float drawn in [0, _max].
    static bool GetRandomHit(float _max, float _range);
    // The index of the first element that is not below _value; -1 when there is none.
    static int GetStepInArrayLess(const std::vector<int>& _inlist, int _value);
    static int GetStepInArrayLess(const std::vector<float>& _inlist, float _value);
    // The index at which the running sum first reaches _value; the last index when it never
    // does; -1 for an empty list.
    static int GetStepInArrayAcc(const std::vector<float>& _inlist, float _value);
    // The point at _value on the path through the points, each segment an equal share of 0..1;
    // outside 0..1 the first or last segment goes on. An empty list is an error line and the
    // empty value.
    static float ListLerp(const std::vector<float>& _inlist, float _value);
    static engine::Vector3 ListLerp(const std::vector<engine::Vector3>& _inlist, float _value);
    static engine::Color ListLerp(const std::vector<engine::Color>& _inlist, float _value);
    // A new random identifier: 32 lower-case hex digits, from the identifier source (never the
    // seeded game generator, so seeded runs do not repeat identifiers).
    static std::string GetGuid();
    // _length characters drawn from a-z, A-Z and 0-7; the empty text for 0 or less.
    static std::string GenerateID(int _length);
    // An integer in [min, max) from a generator seeded by the mixed counter Seeds; min when
    // max < min. Seeds changes on every call.
    static int GetRandomGlobalSeed(int min, int max);
    static inline int Seeds = 0;

    // ---- Number and time texts ----------------------------------------------------------------
    static constexpr std::array<std::string_view, 7> _Suffix{"k", "m", "b", "t", "a", "i", "s"};
    // Below 1000 the plain integer; otherwise the value scaled by thousands (times the float
    // nearest 0.001) until below 1000, with _retain decimals (halves away from zero) and the
    // unit of the step reached: 1234 with 1 decimal is "1.2k".
    static std::string ValueShortUnit(std::int64_t _value, int _retain);
    // "HH:MM:SS"; the hours may have more digits.
    static std::string GetTimeShow(int _second);
    // "HH:MM:SS" with the hours within a day.
    static std::string ConvertSecondtoSp(int seconds);
    // _score left-padded with "0" to _length characters; _length nines when it is longer.
    static std::string SetZeroNumberText(int _score, int _length);
    // The digit at position wei (0 = leftmost) of num's text; -1 past its end.
    static int GetNumbyNum(int num, int wei);
    // The local date and time now in ticks of 100 ns since 0001-01-01 00:00:00.
    static std::int64_t GetCurrentTimeTick();
    // The time of day of year 0, month 0, day 0 plus sec seconds: no such date exists, so this
    // is always an error line and the empty text.
    static std::string ConverttoDataALL(int sec);

    // ---- 2D layouts (x to the right, y upwards) ----------------------------------------------
    // _number points in a row, _sizex + Interval apart, placed against the anchor by _sortType:
    // Left puts the first point on it, Right the last, Mid centres the row; other directions
    // shift nothing. With _isHalfAdd every x is half a size further left. Empty for _number <= 0.
    static std::vector<engine::Vector2> GetPosSort2DHortizontal(engine::Vector2 _AnchorPos,
                                                                eDirectionType _sortType,
                                                                int _number, float _sizex,
                                                                float Interval, bool _isHalfAdd);
    // The same as a column running downwards: Up puts the first (top) point on the anchor, Down
    // the last, Mid centres it; _isHaldAdd moves every y half a size down.
    static std::vector<engine::Vector2> GetPosSort2DVertical(engine::Vector2 _AnchorPos,
                                                             eDirectionType _sortType, int _number,
                                                             float _size, float Interval,
                                                             bool _isHaldAdd);
    // A grid of _number.x columns and _number.y rows (integer parts), row by row from the top;
    // the direction splits into a row side and a column side (LeftUp: Left and Up; Left: Left
    // and Mid; Mid and unknown values: Mid and Mid). Only the anchor when both counts are 1 or
    // less.
    static std::vector<engine::Vector2> GetPosSort2DField(
        engine::Vector2 _AnchorPos, eDirectionType _sortType, engine::Vector2 _number,
        engine::Vector2 _size, engine::Vector2 _Interval, bool _isHaldAdd);
    static std::vector<engine::Vector2> GetPosSort2DFieldVerticalColumn(
        engine::Vector2 _AnchorPos, eDirectionType _sortType, engine::Vector2 _number,
        engine::Vector2 _size, engine::Vector2 _Interval, bool _isHaldAdd) {
        return GetPosSort2DField(_AnchorPos, _sortType, _number, _size, _Interval, _isHaldAdd);
    }
    // (largest x - smallest x, largest y - smallest y); (0, 0) for an empty list.
    static engine::Vector2 GetFieldSize(const std::vector<engine::Vector2>& _list);

    // ---- Hex colours --------------------------------------------------------------------------
    static constexpr std::string_view hexRegex = "^#?(?:[0-9a-fA-F]{3,4}){1,2}$";
    // R·2^24 + G·2^16 + B·2^8 + A, each channel times 255 rounded half to even.
    static std::uint32_t ColorRGBAToInt(engine::Color c);
    // "#RRGGBB" or "#RRGGBBAA" (every type other than RRGGBB), upper case.
    static std::string ColorToHex(engine::Color32 color, ColorType colorType);
    // The colour of a hex text, "#" optional, either letter case; transparent black for a text
    // that is no hex colour or too short for the type; opaque black for an unknown type.
    static engine::Color32 HexToColor(std::string_view hex, ColorType colorType);
    // The same into `color`; false when the text is no colour of that type.
    static bool HexToColor(std::string_view hex, engine::Color32& color, ColorType colorType);
};
