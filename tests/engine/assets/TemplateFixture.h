/*
 * Fills the resource root with prefab files and an image, and offers two lookups for reaching
 * parts of the objects built from them. The base set-up must run before any file is written,
 * because it creates the root; a derived fixture likewise calls this SetUp before adding files.
 * Nothing is loaded here, so each test decides when a template is first read.
 */
#pragma once
// A resource folder holding a turret template (a tree whose components refer to each other, to
// a sprite and to another template) and a small placed template, with the life-cycle log
// cleared for each test.

#include "engine/assets/Resources.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/engine/assets/TemplateTestTypes.h"

namespace assets_testing {

class TemplateFixture : public ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        template_tests::Events().clear();
        CopyImage("rgba4x2.png", "Sprites/icon.png");
        Write("Prefab/Spark.json", R"({"components": [{"type": "Marker"}]})");
        // References run both ways: the root's component points down to ids 10, 11 and 12, and
        // component 12 points back up to 2, so no reading order meets every id before its use. The
        // type is written once as "Turret" and once with its namespace.
        Write("Prefab/Turret.json", R"({
            "id": 1, "layer": 5, "tag": "Enemy",
            "transform": {"localPosition": {"x": 10, "y": 0, "z": 0},
                          "localEulerAngles": {"x": 0, "y": 0, "z": 90},
                          "localScale": {"x": 2, "y": 2, "z": 2}},
            "components": [
                {"type": "Turret", "id": 2, "fields": {
                    "speed": 4, "label": "main", "secret_": 7,
                    "barrel": {"ref": 10}, "muzzle": {"ref": 11}, "partner": {"ref": 12},
                    "group": [{"ref": 1}, {"ref": 10}, null],
                    "links": [{"label": "tip", "object": {"ref": 11}}],
                    "marks": {"tip": {"ref": 11}},
                    "icon": "Sprites/icon", "effect": {"asset": "Prefab/Spark"}}}
            ],
            "children": [
                {"name": "Barrel", "id": 10, "transform": {"localPosition": {"x": 1, "y": 0, "z": 0}},
                 "components": [{"type": "template_tests.Turret", "id": 12, "enabled": false,
                                 "fields": {"partner": {"ref": 2}}}],
                 "children": [{"name": "Muzzle", "id": 11}]},
                {"name": "Hidden", "active": false,
                 "components": [{"type": "Marker", "fields": {"value": 5}}]}
            ]
        })");
        Write("Prefab/Dot.json", R"({
            "transform": {"localPosition": {"x": 1, "y": 2, "z": 3}},
            "components": [{"type": "Turret"}],
            "children": [{"name": "Inner"}]
        })");
    }

    // The path may go several levels down, as in "Barrel/Muzzle". The result is null if nothing is
    // found, but the object itself must not be null.
    static engine::GameObject* Child(const engine::GameObject* object, const char* path) {
        engine::Transform* found = object->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }
    // Null is accepted here, so the result of Child can be passed on unchecked.
    static template_tests::Turret* TurretOf(const engine::GameObject* object) {
        return object ? object->GetComponent<template_tests::Turret>() : nullptr;
    }
};

}  // namespace assets_testing
