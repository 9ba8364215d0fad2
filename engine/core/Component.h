#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace engine
{

class GameObject;
class Routine;

// A behaviour attached to a scene object. The engine calls the hooks below; each has an empty
// default. Order of first calls: OnCreate (once, when the object is first active; every field the
// layout sets is set by then), OnStart (once, before the first fixed step or frame, only while the
// object is active), then OnFixedStep every 0.02 s of game time and OnFrame every frame while the
// object is active. OnPause/OnResume follow the app, OnQuit runs when the app quits and
// OnDestroyed when the object is destroyed. Like the app itself, every component hears one
// OnResume right after its OnCreate.
//
// Components are copied when a template object is cloned: derive from Cloneable<YourClass, Base>
// so the copy is made with your class's copy constructor.
class Component
{
public:
    Component() = default;
    // A copy belongs to no object until it is attached to one.
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::unique_ptr<Component> Clone() const = 0;

    GameObject& Object() const { return *owner; }
    bool HasObject() const { return owner != nullptr; }
    bool IsCreated() const { return created; }
    // Whether its OnStart has run; a component of a class with no OnStart of its own has nothing
    // to start and counts as started from its creation.
    bool IsStarted() const { return started; }

    // Starts a timed routine owned by this component; its first turn runs inside this call.
    // It stops for good when the object is destroyed or deactivated.
    void StartRoutine(Routine routine);
    // Runs the named operation (see Perform) after `seconds` of game time. Only the object's
    // destruction cancels it.
    void Invoke(const std::string& operation, float seconds);

    // Runs an operation by name for delayed calls. Returns false for a name it does not know.
    virtual bool Perform(const std::string& operation);

protected:
    virtual void OnCreate() {}
    virtual void OnStart() {}
    // The defaults note that the component has no such hook, so the frame loop stops calling it
    // (a class that has none is not even listed for it: see Cloneable).
    virtual void OnFixedStep() { unusedHooks |= NO_FIXED_STEP; }
    virtual void OnFrame() { unusedHooks |= NO_FRAME; }
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    virtual void OnDestroyed() {}

    // Engine-internal: the component has just been attached to its object (before OnCreate), the
    // object's position has changed, or whether it counts as active in the hierarchy or its layer
    // may have changed. Colliders use them to keep their index and their cast filter up to date.
    virtual void OnAttached() {}
    virtual void OnPositionChanged() {}
    virtual void OnActiveOrLayerChanged() {}

private:
    static constexpr unsigned char NO_FIXED_STEP = 1;
    static constexpr unsigned char NO_FRAME = 2;
    static constexpr unsigned char NO_START = 4;

    // OnCreate, followed by the resume notice that the platform gives every new component; from
    // then on the frame loop knows it.
    void RunCreate();
    // The hooks this one's class leaves at their defaults (NO_FIXED_STEP, NO_FRAME, NO_START; see
    // Cloneable).
    virtual unsigned char HooksNotOverridden() const = 0;
    template <class Derived, class Base> friend class Cloneable;

    friend class GameObject;
    friend class Scene;
    friend class FrameLoop;
    GameObject* owner = nullptr;
    bool created = false;
    bool started = false;
    unsigned char unusedHooks = 0;
};

// Gives a component class its copy operation for template cloning, and tells the engine which of
// the start, fixed-step and frame hooks the class leaves at their defaults, so that its components
// are never listed for them: a board of a hundred thousand crates costs those lists nothing.
template <class Derived, class Base = Component> class Cloneable : public Base
{
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    // A hook left at its default is still Component's own; one overridden below is a member of the
    // class that overrides it, and one this template cannot even name (declared protected below it)
    // is overridden too.
    static constexpr bool OverridesStart()
    {
        if constexpr (requires { &Derived::OnStart; })
            return !std::is_same_v<decltype(&Derived::OnStart), void (Component::*)()>;
        else
            return true;
    }
    static constexpr bool OverridesFixedStep()
    {
        if constexpr (requires { &Derived::OnFixedStep; })
            return !std::is_same_v<decltype(&Derived::OnFixedStep), void (Component::*)()>;
        else
            return true;
    }
    static constexpr bool OverridesFrame()
    {
        if constexpr (requires { &Derived::OnFrame; })
            return !std::is_same_v<decltype(&Derived::OnFrame), void (Component::*)()>;
        else
            return true;
    }
    unsigned char HooksNotOverridden() const override
    {
        return static_cast<unsigned char>((OverridesStart() ? 0 : Component::NO_START) |
                                          (OverridesFixedStep() ? 0 : Component::NO_FIXED_STEP) |
                                          (OverridesFrame() ? 0 : Component::NO_FRAME));
    }
};

} // namespace engine
