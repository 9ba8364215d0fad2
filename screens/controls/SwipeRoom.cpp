/*
 * Walks the listed places at start, skipping entries whose widget is gone. A place is set through
 * the widget's layout, so one is added where none exists; without a landscape place that side is
 * left untouched.
 */
#include "screens/controls/SwipeRoom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "game/GameManager.h"

void SwipeRoom::OnStart()
{
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsSwipeControl())
        return;
    for (const Place& place : places)
        if (engine::Widget* widget = place.widget.Get())
        {
            engine::Layout* layout = widget->Object().Get<engine::Layout>();
            if (!layout)
                layout = &widget->Object().Add<engine::Layout>();
            layout->Portrait(place.portrait);
            if (place.landscape)
                layout->Landscape(*place.landscape);
        }
}
