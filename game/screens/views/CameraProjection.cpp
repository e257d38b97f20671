/*
 * Saves a camera's projection matrix once and writes it back every frame; mCamera has to be set
 * before Awake, since the matrix is read only there.
 */
#include "game/screens/views/CameraProjection.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(CameraProjection);

void CameraProjection::Awake() {
    if (mCamera) originalProjection = mCamera->projectionMatrix();
}

void CameraProjection::Update() {
    if (mCamera) mCamera->SetProjectionMatrix(originalProjection);
}
