#pragma once
// Base of a project's compound controller: an object that sees every event
// of the application (installed as an application-wide event filter) and is
// visible to QML as "_compoundController". This system has none.

#include <QObject>

namespace hmi {

class CompoundControllerBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Called when the user interface is about to be torn down.
    virtual void prepareShutdown() {}
};

} // namespace hmi
