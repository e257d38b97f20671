#pragma once
// Weapon models of the flight tests, written below a test's content root as
// "Prefab/WeaponModel/<name>.json":
//   test_straight  flies itself on the pack's paths, straight (no random turn, no speed curve)
//   test_bow       shoots test_arrow from its child "atk", 0.5 units up
//   test_arrow     an arrow on the same paths, its picture on the child "Show"
//   test_nopoint   shoots test_arrow but has no "atk" child
//   test_noarrow   has no arrow template

namespace flight_testing {

constexpr const char* kStraightModel = R"({"components": [{"type": "LR_WeaponModel", "fields": {
  "_Slowspine": {"asset": "Prefab/Utils/Spine_Slow"},
  "_Fastspine": {"asset": "Prefab/Utils/Spine_Fast"}}}]})";
constexpr const char* kBowModel = R"({"components": [{"type": "LR_WeaponModel", "fields": {
  "_Slowspine": {"asset": "Prefab/Utils/Spine_Slow"}, "_Fastspine": {"asset": "Prefab/Utils/Spine_Fast"},
  "mBowsArrows": {"asset": "Prefab/WeaponModel/test_arrow"}}}],
  "children": [{"name": "atk", "transform": {"localPosition": {"x": 0, "y": 0.5, "z": 0}}}]})";
constexpr const char* kArrow = R"({"components": [{"type": "LR_ArrowEmitterCell", "fields": {
  "_Slowspine": {"asset": "Prefab/Utils/Spine_Slow"}, "_Fastspine": {"asset": "Prefab/Utils/Spine_Fast"},
  "mShowRoot": {"ref": 2}}}], "children": [{"name": "Show", "id": 2}]})";
constexpr const char* kNoPointModel = R"({"components": [{"type": "LR_WeaponModel", "fields": {
  "_Slowspine": {"asset": "Prefab/Utils/Spine_Slow"}, "_Fastspine": {"asset": "Prefab/Utils/Spine_Fast"},
  "mBowsArrows": {"asset": "Prefab/WeaponModel/test_arrow"}}}]})";
constexpr const char* kNoArrowModel =
    R"({"components": [{"type": "LR_WeaponModel", "fields": {}}]})";

// Writes every model above with `write(relative path, contents)`.
template <typename Write>
void WriteFlightModels(Write&& write) {
    write("Prefab/WeaponModel/test_straight.json", kStraightModel);
    write("Prefab/WeaponModel/test_bow.json", kBowModel);
    write("Prefab/WeaponModel/test_arrow.json", kArrow);
    write("Prefab/WeaponModel/test_nopoint.json", kNoPointModel);
    write("Prefab/WeaponModel/test_noarrow.json", kNoArrowModel);
}

}  // namespace flight_testing
