/*
 * Keeps a hole's state in its object's layer: filling and reopening change picture and layer
 * together, and IsFilled reads the layer back instead of a flag of its own.
 */
#include "rules/Hole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/SpriteDisplay.h"

void Hole::OnStart()
{
    // Fill overwrites the shown picture, so the open one is kept for BackToOriginal.
    if (auto* display = Object().Get<engine::SpriteDisplay>())
        defaultSprite = display->Picture();
}

void Hole::Fill(const engine::PictureRef& fillSprite)
{
    if (auto* display = Object().Get<engine::SpriteDisplay>())
        display->SetPicture(fillSprite);
    Object().SetLayerByName("Ignore Raycast");
}

void Hole::BackToOriginal()
{
    if (auto* display = Object().Get<engine::SpriteDisplay>())
        display->SetPicture(defaultSprite);
    Object().SetLayerByName("Default");
}

bool Hole::IsFilled() const
{
    return Object().Layer() == engine::Layers::IGNORE_RAYCAST;
}
