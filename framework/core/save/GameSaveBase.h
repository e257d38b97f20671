#pragma once
// The base of every save record of a GameSaveContainer.
//
// A record class derives from GameSaveBase, has a public constructor without arguments, and
// describes the members that are stored, in the order they are written:
//
//     class GameSave_Common : public GameSaveBase {
//     public:
//         int mLevel = 1;
//         PlayerSaveStruct mPlayerSave;
//         BOOST_DESCRIBE_CLASS(GameSave_Common, (GameSaveBase), (mLevel, mPlayerSave), (), ())
//     };
//
// Only public described members are stored; the container pointer never is. A member that the
// design leaves unset (null) is nullable here (std::optional<std::string>) and stored as null.

#include <boost/describe/class.hpp>

class GameSaveContainer;

class GameSaveBase {
public:
    GameSaveBase() = default;
    virtual ~GameSaveBase() = default;

    // Called once on a fresh record, before the container holds it (so the record cannot find
    // itself through the container yet). An override sets up the fresh state and calls this.
    virtual void Initialization(GameSaveContainer& container) { mParentContainer = &container; }
    // Called on every record just before the container writes them.
    virtual void SaveBeforeEvent() {}
    // Called on a record right after stored members were copied onto it.
    virtual void LoadAfterEvent() {}

protected:
    // The container that created the record, which owns it and outlives it.
    GameSaveContainer* mParentContainer = nullptr;

    BOOST_DESCRIBE_CLASS(GameSaveBase, (), (), (), ())
};
