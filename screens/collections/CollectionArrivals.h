#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Puts on the shelf every collection handed to the game from outside, on whichever screen: a file
// dropped on the window, given on the command line or opened from the file manager, a file the
// browser's picker or a drop gave as text, and, on the collections screen, a text pasted. Each
// collection that holds a board is kept (CollectionShelf) and its levels are shown at once (the
// collection screen); one that cannot be read, or holds no board, is said in the screen's alert.
// It lives for the whole run, one of its kind.
class CollectionArrivals : public engine::Cloneable<CollectionArrivals>
{
public:
    CollectionArrivals() = default;
    CollectionArrivals(const CollectionArrivals&) = default;

    // Localisation keys of the alerts: the file or text could not be kept ({0}: why), and the
    // name a pasted collection is kept under.
    static constexpr const char* REFUSED_TEXT = "alert_collection_refused";
    static constexpr const char* PASTED_NAME = "Pasted";

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static engine::Ref<CollectionArrivals> instance;
};
