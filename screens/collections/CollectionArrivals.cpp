/*
 * Takes the level collections that reach the running game as files, named texts or pastes and puts
 * them on the shelf. Each frame the waiting arrivals are handled in order; a refused one raises an
 * alert and does not stop the rest. If at least one was accepted, the last of them is chosen and
 * its scene loaded once, after the loop.
 */
#include "screens/collections/CollectionArrivals.h"

#include "engine/app/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/text/FormatComposite.h"
#include "engine/text/Localisation.h"
#include "level/CollectionShelf.h"
#include "screens/controller/GameUI.h"

namespace
{

using TileTool::Data::CollectionShelf;

std::optional<std::size_t> Shelve(CollectionShelf& shelf, const engine::Input::Arrival& arrival,
                                  std::string& problem)
{
    using Kind = engine::Input::Arrival::Kind;
    switch (arrival.kind)
    {
    case Kind::File:
        return shelf.Open(arrival.file, problem);
    case Kind::NamedText:
        // The name loses its folder and last extension: "packs/easy.txt" is kept as "easy".
        return shelf.Keep(arrival.text, std::filesystem::path(arrival.name).stem().string(), problem);
    case Kind::Pasted:
        break;
    }
    return shelf.Keep(arrival.text, CollectionArrivals::PASTED_NAME, problem);
}

void Refuse(const std::string& problem)
{
    GameUI* ui = GameUI::Instance();
    if (!ui)
        return;
    const std::string text = engine::Runtime::Current().Texts().Lookup(CollectionArrivals::REFUSED_TEXT);
    // If the text cannot be formatted, the bare problem is shown instead.
    ui->ShowAlert(engine::FormatComposite(text, {problem}).value_or(problem));
}

} // namespace

engine::Ref<CollectionArrivals> CollectionArrivals::instance;

void CollectionArrivals::OnCreate()
{
    // The main menu lays out one on every visit; the first one stays.
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        engine::Runtime::Current().World().Destroy(Object());
}

void CollectionArrivals::OnFrame()
{
    engine::Runtime& runtime = engine::Runtime::Current();
    CollectionShelf* shelf = CollectionShelf::Instance();
    // Leaving before TakeArrivals means nothing is taken while there is no shelf to put it on.
    if (!shelf)
        return;
    std::optional<std::size_t> opened;
    for (const engine::Input::Arrival& arrival : runtime.GetInput().TakeArrivals())
    {
        // A paste means a collection only where collections are chosen.
        if (arrival.kind == engine::Input::Arrival::Kind::Pasted &&
            runtime.Scenes().CurrentIndex() != GameUI::COLLECTIONS)
            continue;
        std::string problem;
        // The test is whether a place came back, not its value, so place 0 counts as accepted.
        if (const std::optional<std::size_t> place = Shelve(*shelf, arrival, problem))
            opened = place;
        else
            Refuse(problem);
    }
    if (!opened)
        return;
    // The choice is made before the load, so it is already in place for the scene that opens.
    shelf->Choose(*opened);
    runtime.Scenes().Load(GameUI::COLLECTION);
}
